/*
 * Checks the preferences file byte by byte: its format, what can be read from a damaged one, and
 * what is left after a write that fails or is killed. The fixture puts PreferencesService on a
 * test folder and reads the file and the folder directly. Tests that kill a write fork first, so
 * the child dies while the parent inspects the same folder. A new service clears old unfinished
 * copies when it is constructed, which the tests trigger by making a second one.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QRegularExpression>
#include <random>
#include <thread>

#include "services/preferences_service.h"
#include "support/console_capture.h"
#include "support/full_disk.h"
#include "support/read_only_folder.h"
#include "support/test_platform.h"

namespace kelvio {
namespace {

using namespace std::chrono_literals;
using testing::AnyOf;
using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

struct Preferences : testing::Test {
    std::string file() const { return contentOf(path).toStdString(); }
    QStringList folder() const {
        return QDir(machine.makerFile("")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    // The order of these members matters: preferences and path are built from machine, and console
    // is already in place when preferences starts.
    TestPlatform machine;
    ConsoleCapture console;
    PreferencesService preferences{machine.platform()};
    const QString path = machine.makerFile("preferences.csv");
};

TEST_F(Preferences, TheFileIsExactToTheByte) {
    EXPECT_EQ(preferences.getValue(preference::locale), std::nullopt);
    // A missing file gives no value and a message, and the first setValue creates it.
    EXPECT_TRUE(console.shows("Couldn't read file"));

    ASSERT_TRUE(preferences.setValue(preference::locale, "fr"));
    EXPECT_EQ(file(), "key;value;type;\nlocale;fr;string;\n\n");

    preferences.setValue(preference::paddingTop, 20);
    // 0.1 + 0.2 needs 17 digits; written as 0.3 it would not compare equal when read back.
    preferences.setValue(preference::luminosite, 0.1 + 0.2);
    preferences.setValue(preference::uploadingApk, false);
    preferences.setValue(PreferenceKey<int>{"count"}, -3);
    // A key already in the file keeps its line, so locale stays first.
    preferences.setValue(preference::locale, "né");
    EXPECT_EQ(file(), "key;value;type;\n"
                      "locale;n\xC3\xA9;string;\n"
                      "paddingTop;20.0;double;\n"
                      "luminosite;0.30000000000000004;double;\n"
                      "uploading_apk;false;boolean;\n"
                      "count;-3;int;\n"
                      "\n");
    EXPECT_EQ(preferences.getValue(preference::locale), "né");
    EXPECT_EQ(preferences.getValue(preference::luminosite), 0.1 + 0.2);
    EXPECT_EQ(preferences.getValue(PreferenceKey<int>{"count"}), -3);
}

TEST_F(Preferences, ABadLineSpoilsOnlyItself) {
    // The first line is taken as the header whatever it says, so app_version has no value. A later
    // good line for a key wins, en over fr, but a bad one leaves the earlier value, so 12.5
    // outlasts NaN. The type must fit the key: float and string give no double, while bool passes
    // for boolean. True with a capital reads as false.
    putFile(path, "app_version;header;string;\r\n"
                  "locale;fr;string;\r\n"
                  "paddingTop;twenty;double;\n"
                  "paddingLeft;12.5;double;\n"
                  "paddingLeft;NaN;double;\n"
                  "paddingRight;3;float;\n"
                  "paddingBottom;4;string;\n"
                  "count;1.5;int;\n"
                  "short;line\n"
                  "uploading_apk;True;boolean;\n"
                  "flag;true;bool;\n"
                  "locale;en;string;\n");
    EXPECT_EQ(preferences.getValue(preference::locale), "en");
    EXPECT_EQ(preferences.getValue(preference::paddingLeft), 12.5);
    EXPECT_EQ(preferences.getValue(preference::uploadingApk), false);
    EXPECT_EQ(preferences.getValue(PreferenceKey<bool>{"flag"}), true);
    EXPECT_EQ(preferences.getValue(preference::appVersion), std::nullopt);
    EXPECT_EQ(preferences.getValue(PreferenceKey<int>{"count"}), std::nullopt);
    for (const auto key : {preference::paddingTop, preference::paddingRight, preference::paddingBottom}) {
        EXPECT_EQ(preferences.getValue(key), std::nullopt) << key.name;
    }
}

TEST_F(Preferences, AWriteKeepsEveryOtherEntryInItsPlace) {
    // The first line becomes the standard header, and stray, which has no fields, goes. Lines with
    // a bad value or an unknown type stay as they are. Both locale lines get the new value, so an
    // old duplicate further down cannot win at the next read.
    putFile(path, "anything\nlocale;fr;string;\nratio;3;float;\ntop;bad;double;\nstray\nlocale;en;string;\n");
    ASSERT_TRUE(preferences.setValue(preference::locale, "nl"));
    EXPECT_EQ(file(),
              "key;value;type;\nlocale;nl;string;\nratio;3;float;\ntop;bad;double;\nlocale;nl;string;\n\n");
}

TEST_F(Preferences, AnEmptyOrCutFileKeepsWhatCanBeRead) {
    // Each pair holds the file before the write and the entries that must survive it. A last line
    // cut to two fields is dropped; one with three stays and gets its closing separator, even
    // though its type dou gives no value.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"key;value;ty", ""},
        {"key;value;type;\nluminosite;0.5;double;\npaddingTop;2", "luminosite;0.5;double;\n"},
        {"key;value;type;\nluminosite;0.5;double;\npaddingTop;20.0;dou",
         "luminosite;0.5;double;\npaddingTop;20.0;dou;\n"},
    };
    for (const auto& [left, kept] : cases) {
        putFile(path, left);
        EXPECT_EQ(preferences.getValue(preference::paddingTop), std::nullopt) << left;
        ASSERT_TRUE(preferences.setValue(preference::locale, "en"));
        EXPECT_EQ(file(), std::string("key;value;type;\n") + kept + "locale;en;string;\n\n") << left;
    }
}

TEST_F(Preferences, AnUnreadableFileIsNotOverwritten) {
    // Neither is valid UTF-8: \xE9 stands alone and \xC3 lacks its second byte. Saving just what
    // could be decoded would lose the rest, so the write must refuse and leave the bytes as they
    // are.
    for (const char* notUtf8 : {"key;value;type;\nlocale;\xE9t\xE9;string;\n", "key;value;type;\ncut;\xC3"}) {
        putFile(path, notUtf8);
        EXPECT_EQ(preferences.getValue(preference::locale), std::nullopt);
        EXPECT_FALSE(preferences.setValue(preference::locale, "fr"));
        EXPECT_EQ(file(), notUtf8);
    }
    QFile::remove(path);
    ASSERT_TRUE(QDir().mkpath(path));
    EXPECT_EQ(preferences.getValue(preference::locale), std::nullopt);
    EXPECT_FALSE(preferences.setValue(preference::locale, "fr"));
    EXPECT_TRUE(QFileInfo(path).isDir()) << "a folder in place of the file";
}

TEST_F(Preferences, AWriteCutShortAtAnyByteLeavesTheOldFile) {
    const std::string before = "key;value;type;\nlocale;fr;string;\n\n";
    const std::string after = "key;value;type;\nlocale;en;string;\n\n";
    putFile(path, before.c_str());

    // before and after both have 35 bytes, so with room for 0 to 34 the child is killed midway,
    // and only 35 lets it finish. The limit is set in the child, so the parent can go on writing.
    for (rlim_t room = 0; room <= after.size(); ++room) {
        const pid_t child = fork();
        if (child == 0) {
            const FullDisk killer(room, [](int) { std::raise(SIGKILL); });
            _exit(preferences.setValue(preference::locale, "en") ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        const bool fits = room == after.size();
        EXPECT_EQ(WIFSIGNALED(status), !fits) << room;
        EXPECT_EQ(file(), fits ? after : before) << room;
    }
}

TEST_F(Preferences, AProcessKilledWhileItWritesLeavesAWholeFile) {
    // Of two lengths, so that a file cut short or mixed shows.
    const QString shortValue = "fr", longValue(20000, 'x');
    const auto contentWith = [](const QString& value) {
        return "key;value;type;\nlocale;" + value.toStdString() + ";string;\n\n";
    };
    preferences.setValue(preference::locale, shortValue);

    std::mt19937 random(12);
    for (int round = 0; round < 40; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        if (child == 0) {
            // So many writes are meant to outlast the longest delay, just under 5 ms. The byte
            // sent after the first write holds the parent back until then, so the kill meets the
            // loop and not a process that is still starting.
            for (int writes = 0; writes < 100000; ++writes) {
                preferences.setValue(preference::locale, writes % 2 == 0 ? longValue : shortValue);
                if (writes == 0 && write(ready[1], "!", 1) != 1) _exit(1);
            }
            _exit(0);
        }
        char mark = 0;
        ASSERT_EQ(read(ready[0], &mark, 1), 1);
        close(ready[0]);
        close(ready[1]);
        const auto delay = std::chrono::microseconds(random() % 5000);
        std::this_thread::sleep_for(delay);
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writes ended before the kill";

        EXPECT_THAT(file(), AnyOf(contentWith(shortValue), contentWith(longValue)))
            << "killed after " << delay.count() << " µs";
        EXPECT_TRUE(preferences.getValue(preference::locale));
    }
    // The kills leave unfinished copies behind, which a start clears once no writer can be at work on them.
    EXPECT_FALSE(folder().filter("preferences.csv.kelvio-saving-").isEmpty());
    // A start spares young copies, so the leftovers are aged by an hour first. preferences.csv is
    // aged as well and must still stay.
    for (const QString& name : folder()) ageFile(machine.makerFile(name), 1h);
    const PreferencesService next(machine.platform());
    EXPECT_THAT(folder(), ElementsAre("preferences.csv"));
}

TEST_F(Preferences, TwoProgramsWritingAtOnceLeaveAWholeFile) {
    std::vector<pid_t> programs;
    for (const char* program : {"a", "b"}) {
        const pid_t child = fork();
        if (child == 0) {
            // A write replaces the whole file, so one program may undo an entry of the other. The
            // checks below therefore ask for successful writes and whole lines, not for 200
            // entries.
            for (int key = 0; key < 100; ++key) {
                const std::string name = program + std::to_string(key);
                if (!preferences.setValue(PreferenceKey<int>{name.c_str()}, key)) _exit(1);
            }
            _exit(0);
        }
        programs.push_back(child);
    }
    for (const pid_t program : programs) {
        int status = 0;
        waitpid(program, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "each write succeeds";
    }
    // The file ends in two newlines, so split leaves two empty strings at the end: 100 entries
    // would give 103 parts, and mid(1, size - 3) takes just the entries.
    QStringList lines = QString(contentOf(path)).split('\n');
    EXPECT_THAT(lines.mid(0, 1) + lines.mid(lines.size() - 2), ElementsAre("key;value;type;", "", ""));
    // \1 ties the value to the number in the key: a17;17;int; matches, a17;18;int; does not.
    const QRegularExpression entry(QRegularExpression::anchoredPattern(R"([ab]([0-9]+);\1;int;)"));
    for (const QString& line : lines.mid(1, lines.size() - 3)) {
        EXPECT_TRUE(entry.match(line).hasMatch()) << qPrintable(line);
    }
    EXPECT_THAT(folder(), ElementsAre("preferences.csv"));
}

TEST_F(Preferences, TheNextStartRemovesWhatAKilledWriteLeftAndNothingElse) {
    const QStringList unfinished = {"preferences.csv.kelvio-saving-AbCdEf",
                                    "preferences.csv.kelvio-saving-x1Y2z3"};
    // A leftover has exactly six letters or digits after the full prefix. Five, seven, a dash
    // among them or another file's name in front keep a file out of the clearing.
    const QStringList others = {"preferences.csv",
                                "preferences.csv.backup",
                                "preferences.csv.AbCdEf",
                                "preferences.csv.kelvio-saving-AbCdE",
                                "preferences.csv.kelvio-saving-AbCdEfG",
                                "preferences.csv.kelvio-saving-AbC-Ef",
                                "other.csv.kelvio-saving-AbCdEf",
                                "config_corvane_pac.bin.kelvio-saving-AbCdEf",
                                "log_corvane_pac.csv"};
    for (const QString& name : unfinished + others)
        putFile(machine.makerFile(name), "key;value;type;\n", 11min);
    // Another program, on the same folder, is about to put its copy in place.
    const QString young = "preferences.csv.kelvio-saving-Young1";
    // Nine minutes old, against eleven for the files above: the age limit lies between the two, so
    // a copy that may still be in use is left alone.
    putFile(machine.makerFile(young), "key;value;type;\n", 9min);
    ASSERT_TRUE(QDir().mkpath(machine.makerFile("preferences.csv.kelvio-saving-Folder")));

    const PreferencesService next(machine.platform());
    EXPECT_THAT(folder(), UnorderedElementsAreArray(
                              others + QStringList{young, "preferences.csv.kelvio-saving-Folder"}));
    EXPECT_EQ(next.getValue(preference::locale), std::nullopt);
    EXPECT_EQ(file(), "key;value;type;\n");
}

TEST_F(Preferences, AWriteThatCannotBeDoneFailsAloud) {
    const auto failsAloud = [&] {
        // Earlier messages are cleared first, or an old one could pass for this write's.
        console.lines.clear();
        return !preferences.setValue(preference::locale, "en") && console.shows("Couldn't write");
    };
    preferences.setValue(preference::locale, "fr");
    // The temporary FullDisk lives to the end of the full expression, so it covers failsAloud()
    // and is gone before the checks. Its 10 bytes are too few for the 35 of the file.
    // ReadOnlyFolder works the same way below.
    const bool onFullDisk = (FullDisk(10), failsAloud());
    EXPECT_TRUE(onFullDisk);
    EXPECT_EQ(preferences.getValue(preference::locale), "fr");
    const bool inReadOnlyFolder = (ReadOnlyFolder(machine.makerFile("")), failsAloud());
    EXPECT_TRUE(inReadOnlyFolder);
    EXPECT_EQ(file(), "key;value;type;\nlocale;fr;string;\n\n");

    // A file in place of the folder, a file system that nobody may write, and no home at all.
    for (const QString& home : {path, QString("/proc"), QString()}) {
        // preferences was built with the old home, so it has to look up its folder at the time of
        // the write for these cases to fail.
        machine.folders.home = home;
        EXPECT_TRUE(failsAloud()) << qPrintable(home);
    }
}

}  // namespace
}  // namespace kelvio
