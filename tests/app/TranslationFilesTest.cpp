#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// A text's "%1".."%99" in order of number, so "%2 of %1" and "%1 of %2" hold the same ones.
QStringList Placeholders(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%L?(\\d{1,2})"));
    QStringList found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();) {
        found << it.next().captured(1);
    }
    found.sort();
    return found;
}

// The ampersands of a text: mnemonic markers ('&' before a letter or digit) and stray ones ('&'
// before anything else, which Qt would still take as a marker); "&&" is a literal ampersand.
struct Ampersands {
    int mnemonics = 0;
    int stray = 0;
    bool operator==(const Ampersands&) const = default;
};

Ampersands AmpersandsOf(const QString& text) {
    Ampersands found;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'&') {
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == u'&') {
            ++i;
        } else if (i + 1 < text.size() && text[i + 1].isLetterOrNumber()) {
            ++found.mnemonics;
        } else {
            ++found.stray;
        }
    }
    return found;
}

// The key a menu text shows after its tab ("打开\tF8"); the window rewrites it when keys change,
// so it must come through the translation unchanged.
QString KeyHint(const QString& text) {
    const qsizetype tab = text.indexOf(u'\t');
    return tab < 0 ? QString() : text.mid(tab);
}

// What is wrong with the messages of a Qt Linguist file, one line per fault; empty when every
// message is translated and keeps its placeholders, mnemonics and key hint.
QStringList TranslationProblems(const QByteArray& ts) {
    QStringList problems;
    QXmlStreamReader xml(ts);
    QString context, source, translation;
    bool unfinished = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"name") {
                context = xml.readElementText();
            } else if (xml.name() == u"message") {
                source.clear();
                translation.clear();
                unfinished = false;
            } else if (xml.name() == u"source") {
                source = xml.readElementText();
            } else if (xml.name() == u"translation") {
                const auto type = xml.attributes().value(QStringLiteral("type"));
                unfinished = type == u"unfinished" || type == u"vanished" || type == u"obsolete";
                translation = xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == u"message") {
            const QString where = context + QStringLiteral(" \"") + source + QStringLiteral("\": ");
            if (unfinished || translation.isEmpty()) {
                problems << where + QStringLiteral("not translated");
                continue;
            }
            if (Placeholders(source) != Placeholders(translation)) {
                problems << where + QStringLiteral("placeholders differ in \"%1\"").arg(translation);
            }
            if (!(AmpersandsOf(source) == AmpersandsOf(translation))) {
                problems << where + QStringLiteral("mnemonics differ in \"%1\"").arg(translation);
            }
            if (KeyHint(source) != KeyHint(translation)) {
                problems << where + QStringLiteral("key hint differs in \"%1\"").arg(translation);
            }
        }
    }
    if (xml.hasError()) {
        problems << QStringLiteral("unreadable: ") + xml.errorString();
    }
    return problems;
}

QByteArray OneMessage(const char* source, const char* translation) {
    return QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?><TS version=\"2.1\"><context><name>C</name>"
                      "<message><source>") +
           source + "</source>" + translation + "</message></context></TS>";
}

TEST(TranslationFiles, TheCheckFindsEveryKindOfFault) {
    const struct {
        const char* source;
        const char* translation;
        bool fine;
    } cases[] = {
        {"文件(&amp;F)", "<translation>&amp;File</translation>", true},
        {"复读与跟读(&amp;A)", "<translation>Repe&amp;at &amp;&amp; Follow-Read</translation>", true},
        {"第 %1 句，共 %2 句", "<translation>Sentence %1 of %2</translation>", true},
        {"打开\tF8", "<translation>Open\tF8</translation>", true},
        {"打开", "<translation type=\"unfinished\"></translation>", false},
        {"打开", "<translation type=\"unfinished\">Open</translation>", false},
        {"打开", "<translation></translation>", false},
        {"打开", "<translation type=\"vanished\">Open</translation>", false},
        {"定时器%1", "<translation>Timer</translation>", false},
        {"定时器%1", "<translation>Timer %2</translation>", false},
        {"第 %1 句，共 %2 句", "<translation>Sentence %1 of %1</translation>", false},
        {"文件(&amp;F)", "<translation>File</translation>", false},
        {"视图", "<translation>&amp;View</translation>", false},
        {"复读与跟读(&amp;A)", "<translation>Repeat &amp; Follow-Read</translation>", false},
        {"文件(&amp;F)", "<translation>&amp;File &amp; more</translation>", false},
        {"打开\tF8", "<translation>Open</translation>", false},
        {"打开\tF8", "<translation>Open\tF9</translation>", false},
    };
    for (const auto& c : cases) {
        const QStringList problems = TranslationProblems(OneMessage(c.source, c.translation));
        EXPECT_EQ(problems.isEmpty(), c.fine)
            << c.source << " " << c.translation << ": " << problems.join(u'\n').toStdString();
    }
}

class TranslationFile : public testing::TestWithParam<const char*> {};

// Every message of the shipped translations is translated and keeps its %N, & and key hint, so a
// text added to the program without its translation fails here.
TEST_P(TranslationFile, EveryMessageIsTranslatedWhole) {
    QFile file(QStringLiteral(ECHOLOOP_SOURCE_DIR "/app/translations/") + QString::fromLatin1(GetParam()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << GetParam();
    const QByteArray ts = file.readAll();
    EXPECT_TRUE(ts.contains("<message>")) << GetParam();
    const QStringList problems = TranslationProblems(ts);
    EXPECT_TRUE(problems.isEmpty()) << GetParam() << ":\n" << problems.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationFile, testing::Values("echoloop_en.ts", "echoloop_zh_CN.ts"),
                         [](const auto& info) {
                             return std::string(info.param == std::string("echoloop_en.ts") ? "English"
                                                                                            : "Chinese");
                         });

} // namespace
