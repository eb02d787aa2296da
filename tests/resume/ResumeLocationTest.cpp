/*
 * Checks where the resume file is placed: under the state folder if that is an absolute path,
 * otherwise under .local/state in the home folder.
 */
#include "resume/core/ResumeLocation.h"

#include <gtest/gtest.h>

namespace echoloop::resume {
namespace {

TEST(ResumeFilePath, StateHomeOrTheDefaultUnderHome) {
    // A trailing slash must not be doubled, even when the state folder is the root itself. A
    // relative home is refused like a relative state folder, which leaves an empty path.
    const struct {
        const char* stateHome;
        const char* home;
        const char* path;
    } cases[] = {
        {"/run/state", "/home/li", "/run/state/echoloop/resume"},
        {"/run/state/", "/home/li", "/run/state/echoloop/resume"},
        {"", "/home/li", "/home/li/.local/state/echoloop/resume"},
        {"relative/state", "/home/li", "/home/li/.local/state/echoloop/resume"}, // not absolute: ignored
        {"", "/home/li/", "/home/li/.local/state/echoloop/resume"},
        {"/", "/home/li", "/echoloop/resume"},
        {"", "", ""}, // nowhere to keep it: nothing is remembered
        {"", "home", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ResumeFilePath(QString::fromUtf8(c.stateHome), QString::fromUtf8(c.home)),
                  QString::fromUtf8(c.path))
            << c.stateHome << " | " << c.home;
    }
}

} // namespace
} // namespace echoloop::resume
