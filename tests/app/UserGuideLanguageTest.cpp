/*
 * Checks which guide file the help command names under different locale variables. Each case sets
 * the variables for one loop pass, runs the command on a frame shared by all the cases, and reads
 * the prompts and URLs that the fixture collected.
 */
#include <QByteArray>
#include <QUrl>

#include "player/core/CommandIds.h"
#include "tests/kit/FrameFixture.h"

using echoloop::test::FrameFixture;
namespace Cmd = echoloop::player::Cmd;

namespace {

// Sets the locale variables for one scope and puts back what was there.
class LocaleScope {
public:
    LocaleScope(const QByteArray& language, const QByteArray& lang) {
        for (const char* name : kNames) {
            // The flag is needed because qgetenv returns an empty array both for an unset variable
            // and for one set to nothing.
            m_saved.append({qgetenv(name), qEnvironmentVariableIsSet(name)});
            // LC_ALL and LC_MESSAGES outrank LANG, so a value left from the caller's environment
            // would decide the cases.
            qunsetenv(name);
        }
        qputenv("LANGUAGE", language);
        qputenv("LANG", lang);
    }
    ~LocaleScope() {
        // Entry i belongs to kNames[i], because the constructor appends in that order.
        for (qsizetype i = 0; i < m_saved.size(); ++i) {
            if (m_saved[i].second) {
                qputenv(kNames[i], m_saved[i].first);
            } else {
                qunsetenv(kNames[i]);
            }
        }
    }
    LocaleScope(const LocaleScope&) = delete;
    LocaleScope& operator=(const LocaleScope&) = delete;

private:
    static constexpr const char* kNames[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    QList<std::pair<QByteArray, bool>> m_saved;
};

TEST_F(FrameFixture, HelpOpensTheUserGuideInTheInterfacesLanguage) {
    struct Case {
        QByteArray language, lang;
        QString guide;
    };
    const Case cases[] = {
        {"", "zh_CN.UTF-8", "/user-guide.html"},
        {"", "en_US.UTF-8", "/user-guide.en.html"},
        {"en_GB:zh_CN", "zh_CN.UTF-8", "/user-guide.en.html"},
        {"", "C", "/user-guide.html"},
    };
    MakeFrame();
    for (const Case& c : cases) {
        const LocaleScope locale(c.language, c.lang);
        // Whether the guide was found (and handed to the desktop) or not, the learner is told which
        // file it is or should be.
        m_urls.clear();
        m_prompts.messages.clear();
        m_urlOpens = false;
        m_frame->RunCommand(Cmd::UserGuide);
        ASSERT_EQ(m_prompts.messages.size(), 1) << c.lang.toStdString();
        // The slash and full name keep the guides apart: "/user-guide.en.html" does not contain
        // "/user-guide.html".
        EXPECT_TRUE(m_prompts.messages[0].contains(c.guide)) << m_prompts.messages[0].toStdString();
        for (const QUrl& url : m_urls) {
            EXPECT_TRUE(url.path().endsWith(c.guide)) << url.toString().toStdString();
        }
    }
}

} // namespace
