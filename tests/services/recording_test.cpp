#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>

#include "paccom/pac_values.h"
#include "services/record_logfile_service.h"
#include "support/console_capture.h"
#include "support/full_disk.h"
#include "support/read_only_folder.h"
#include "support/test_platform.h"

namespace kelvio {
namespace {

using namespace testing;

struct Recording : Test {
    Recording() { setSerialNumber("K 42  "); }

    void setSerialNumber(std::string_view text) {
        store.sInstall_PAC_III.auc8Serial_Number_PAC = str2Uint8<12>(text);
    }

    void start(int seconds) {
        store.recordingData = true;
        store.recordTime = seconds;
        recorder.startRecording();
    }

    // Each line without its line feed.
    QStringList log() const {
        QStringList lines = QString(contentOf(logPath)).split('\n');
        EXPECT_EQ(lines.takeLast(), "");
        return lines;
    }

    std::vector<std::string> firstColumn() const {
        std::vector<std::string> cells;
        for (const QString& line : log()) cells.push_back(line.section(';', 0, 0).toStdString());
        return cells;
    }

    TestPlatform machine;
    ConsoleCapture console;
    PacValues store;
    RecordLogfileService recorder{machine.platform(), store};
    const QString logPath = machine.makerFile("log_corvane_pacK 42.csv");
    const QString imagePath = machine.makerFile("config_corvane_pacK 42.bin");
};

TEST_F(Recording, TheImageIsExactToTheByte) {
    QByteArray expected = QByteArray("V1.1").leftJustified(5288, '\0');
    // Gives the first and the last used byte of a record a mark of their own, here and in the store.
    std::uint8_t mark = 0;
    const auto place = [&](int offset, int used, auto& record, auto... form) {
        Bytes bytes(record.length);
        expected[offset] = static_cast<char>(bytes[0] = ++mark);
        expected[offset + used - 1] = static_cast<char>(bytes[used - 1] = ++mark);
        record.putVal(bytes, form...);
    };
    const auto placeWeek = [&](int offset, WeekProgramme& week) {
        expected[offset + 1] = static_cast<char>(week[0][1] = ++mark);
        expected[offset + 24] = static_cast<char>(week[1][0] = ++mark);
        expected[offset + 167] = static_cast<char>(week[6][23] = ++mark);
    };
    place(4, 8, store.sModele_PAC_III);
    expected[4] = store.sModele_PAC_III.u8ModelePAC = 19;  // the model that fills the whole of S_CONFIG_PAC
    place(12, 7, store.sOption_PAC_III);
    expected.replace(20, 6, "K 42  ");
    place(68, 8, store.sConfig_PAC_III, 19);
    place(76, 3, store.sMode_PAC_III);
    for (int zone = 0; zone < 8; ++zone) {
        place(80 + 16 * zone, 16, store.sMode_Zx_III[zone]);
        placeWeek(740 + 168 * zone, store.au8ProgChaudZX_III[zone]);
        placeWeek(2084 + 168 * zone, store.au8ProgFroidZX_III[zone]);
    }
    place(208, 16, store.sMode_ECS_III);
    place(224, 16, store.sMode_Piscine_III);
    place(240, 16, store.sMode_RegulExt_III);
    place(256, 36, store.sParam_PAC_III);
    for (int entry = 0; entry < 10; ++entry) {
        // Byte 0 tells the two forms apart: a zone's thermostat, or a group's "active" bit.
        store.sParam_Zx_III[entry].TypeThermostat = store.sParam_Zx_III[entry].bGroupeActif = 1;
        expected[292 + 32 * entry] = entry < 8 ? '\x01' : '\x80';
        expected[308 + 32 * entry] = static_cast<char>(store.sParam_Zx_III[entry].u8NomZone[0] = ++mark);
    }
    place(612, 12, store.sParam_ECS_III);
    place(624, 8, store.sParam_Piscine_III);
    place(632, 8, store.sParamRegulExt_III);
    place(640, 4, store.sParam_Frigo_III);
    place(644, 4, store.sParam_Utilisateur_III);
    place(648, 92, store.sParam_Contact_III);
    placeWeek(3428, store.au8ProgRegulExtChaud_III);
    placeWeek(3596, store.au8ProgRegulExtFroid_III);
    placeWeek(3764, store.au8Prog_ECS_III);
    placeWeek(3932, store.au8Prog_Piscine_III);
    placeWeek(4100, store.au8Prog_ReducPW_III);
    placeWeek(4268, store.au8Prog_ModeSilence_III);
    place(4436, 504, store.sHistoErreur_III);
    place(4940, 20, store.cyclRegT1.sStatutTpsFonct);
    place(4972, 80, store.sParamSoft);
    place(5052, 32, store.sParamPort);
    place(5084, 192, store.sParamWifi);
    place(5276, 8, store.sParamModbus);

    putFile(imagePath, QByteArray(6000, 'x'));
    recorder.recordConfig();
    const QByteArray image = contentOf(imagePath);
    ASSERT_EQ(image.size(), 5288);
    for (int offset = 0; offset < image.size(); ++offset)
        ASSERT_EQ(image[offset], expected[offset]) << offset;
    EXPECT_FALSE(QFile::exists(logPath));
}

TEST_F(Recording, TheLogFileIsExactToTheByte) {
    const FileWriter files(machine.platform());
    const auto serialNumber = str2Uint8<12>("K 42");
    files.addLineToLog(serialNumber, [] { return CsvCells{"A : x", "zone 1"}; }, {"-5", " "});
    machine.clock.advance(4h + 7ms);
    files.addLineToLog(serialNumber, [] { return CsvCells{"another header"}; }, {"12", " "});
    // The microseconds show only when there are some.
    machine.clock.advance(2s + 456us);
    files.addLineToLog(serialNumber, [] { return CsvCells{}; }, {"13", " "});
    machine.clock.advance(992ms + 549us);
    files.addLineToLog(serialNumber, [] { return CsvCells{}; }, {"14", " "});
    machine.clock.advance(995us);
    files.addLineToLog(serialNumber, [] { return CsvCells{}; }, {"15", " "});
    EXPECT_EQ(contentOf(logPath).toStdString(), "date;A : x;zone 1;\n"
                                                "2026-03-15T10:30:00.000;-5; ;\n"
                                                "2026-03-15T14:30:00.007;12; ;\n"
                                                "2026-03-15T14:30:02.007456;13; ;\n"
                                                "2026-03-15T14:30:03.000005;14; ;\n"
                                                "2026-03-15T14:30:03.001;15; ;\n");
}

TEST_F(Recording, EachValueStandsUnderItsHeading) {
    store.cyclRegT1.sStatutTpsFonct.u32TpsCompresseur1 = 4'000'000'000;
    store.sMode_ECS_III.i16Consigne_ECS_Normal = 550;
    store.sMode_Zx_III[7].Mode = 2;
    store.sMode_Zx_III[7].i16Consigne_Tint_Vacances = -5;
    start(3);
    ASSERT_EQ(log().size(), 2);
    const QStringList header = log()[0].split(';'), line = log()[1].split(';');
    ASSERT_EQ(header.size(), line.size());

    const auto under = [&](const char* heading) { return line.value(header.indexOf(heading)).toStdString(); };
    EXPECT_EQ(under("STATUT TPS FONCT : u32TpsCompresseur1"), "4000000000");
    EXPECT_EQ(under("MODE ECS : i16Consigne_ECS_Normal"), "550");
    EXPECT_THAT(log()[0].toStdString(),
                MatchesRegex("date;CYCLIQUE T1;.*;CYCLIQUE T2;.*;REG FRI COMMUN;.*;(MODE ECS : [^;]*;)+"
                             "(MODE PISCINE : [^;]*;)+(MODE PAC : [^;]*;)+(MODE REG EXT : [^;]*;)+"
                             "zone 1;(MODE ZX : [^;]*;)+(zone [2-7];(MODE ZX : [^;]*;)+){6}"
                             "zone 8;(MODE ZX : [^;]*;)+"));
    EXPECT_THAT(log()[1].toStdString(), EndsWith("; ;0;0;0;0;0;0;0;0; ;2;0;0;0;0;0;0;-5;"));
}

TEST_F(Recording, LinesFollowThePeriodChosenAtTheLastStart) {
    putFile(machine.folders.downloads + "/log_corvane_pac.csv", "old");
    putFile(machine.folders.downloads + "/config_corvane_pac.csv", "old");
    start(6);
    EXPECT_TRUE(QDir(machine.folders.downloads).isEmpty());
    EXPECT_TRUE(QFile::exists(imagePath));

    store.recordTime = 60;
    machine.clock.advance(13s);
    start(9);
    machine.clock.advance(10s);
    recorder.endRecording();
    machine.clock.advance(1min);
    EXPECT_THAT(firstColumn(),
                ElementsAre("date", "2026-03-15T10:30:00.000", "2026-03-15T10:30:06.000",
                            "2026-03-15T10:30:12.000", "2026-03-15T10:30:13.000", "2026-03-15T10:30:22.000"));
    EXPECT_FALSE(store.recordingData);
    EXPECT_EQ(store.recordTime, 3);
}

TEST_F(Recording, ALineThatAKilledRunCutShortKeepsToItself) {
    const std::pair<QByteArray, QStringList> cases[] = {
        {"date;A : x;\n2026-03-15T10:29:57.000;1", {"date;A : x;", "2026-03-15T10:29:57.000;1"}},
        {"date;A :", {"date;A :"}},
        {"date;A : x;\n", {"date;A : x;"}},
    };
    for (const auto& [left, kept] : cases) {
        putFile(logPath, left);
        start(3);
        machine.clock.advance(3s);
        recorder.endRecording();
        const QStringList lines = log();
        ASSERT_EQ(lines.size(), kept.size() + 2) << left.toStdString();
        EXPECT_EQ(lines.mid(0, kept.size()), kept);
        for (const QString& line : lines.mid(kept.size())) {
            EXPECT_THAT(line.toStdString(), MatchesRegex("2026-03-15T[0-9:.]+;[^T]+")) << left.toStdString();
        }
    }
}

TEST_F(Recording, TheFirstLineForAnotherHeatPumpAlsoEndsALineThatAKilledRunLeftOpen) {
    const QString otherLog = machine.makerFile("log_corvane_pacK 43.csv");
    putFile(otherLog, "date;A : x;\n2026-03-15T10:29:57.000;1");
    start(3);
    setSerialNumber("K 43");
    machine.clock.advance(6s);
    recorder.endRecording();
    const QStringList lines = QString(contentOf(otherLog)).split('\n');
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines.mid(0, 2), QStringList({"date;A : x;", "2026-03-15T10:29:57.000;1"}));
    EXPECT_THAT(lines[2].toStdString(), StartsWith("2026-03-15T10:30:03.000;"));
    EXPECT_THAT(lines[3].toStdString(), StartsWith("2026-03-15T10:30:06.000;"));
}

TEST_F(Recording, ASerialNumberCannotLeaveItsFileName) {
    const std::pair<std::string_view, QString> cases[] = {
        {"", ""},
        {{" A\0B\xE9\0\0", 7}, "A Bé"},
        {"/../..\\x", "_.._.._x"},
        {":*?\"<>|\n\x1F\x7F", "__________"},
    };
    for (const auto& [serialNumber, text] : cases) {
        setSerialNumber(serialNumber);
        start(3);
        QDir maker(machine.makerFile(""));
        EXPECT_THAT(maker.entryList(QDir::Files),
                    ElementsAre("config_corvane_pac" + text + ".bin", "log_corvane_pac" + text + ".csv"));
        maker.removeRecursively();
    }
}

TEST_F(Recording, TheNextStartRemovesWhatAKilledImageWriteLeftAndNothingElse) {
    const QStringList unfinished = {"config_corvane_pacK 42.bin.kelvio-saving-AbCdEf",
                                    "config_corvane_pac.bin.kelvio-saving-qwe123",
                                    "config_corvane_pacA.bin.C-1.bin.kelvio-saving-XYZabc"};
    const QStringList others = {"config_corvane_pacK 42.bin",
                                "config_corvane_pacK 42.bin.backup",
                                "config_corvane_pacK 42.bin.AbCdEf",
                                "config_corvane_pacK 42.bin.kelvio-saving-AbCdE",
                                "config_corvane_pacK 42.bin.kelvio-saving-AbCdEfG",
                                "config_corvane_pacK 42.bin.kelvio-saving-AbCdÉf",
                                "config_corvane_pacK 42.binXkelvio-saving-AbCdEf",
                                "config_corvane_pacK 42.csv.kelvio-saving-AbCdEf",
                                "config_corvane_paK 42.bin.kelvio-saving-AbCdEf",
                                "Xconfig_corvane_pacK 42.bin.kelvio-saving-AbCdEf",
                                "log_corvane_pacK 42.csv.kelvio-saving-AbCdEf",
                                "preferences.csv.kelvio-saving-AbCdEf"};
    for (const QString& name : unfinished + others) putFile(machine.makerFile(name), "V1.1", 1h);
    const QStringList notFiles = {"config_corvane_pacK 42.bin.kelvio-saving-Folder",
                                  "config_corvane_pacK 42.bin.kelvio-saving-LinkTo"};
    ASSERT_TRUE(QDir().mkpath(machine.makerFile(notFiles[0])));
    ASSERT_TRUE(QFile::link(machine.makerFile(others[0]), machine.makerFile(notFiles[1])));

    const RecordLogfileService next(machine.platform(), store);
    EXPECT_THAT(QDir(machine.makerFile("")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                UnorderedElementsAreArray(others + notFiles));
    EXPECT_EQ(contentOf(imagePath), "V1.1");
}

TEST_F(Recording, AStartThatCannotWriteEndsTheRecording) {
    start(3);
    const QString home = std::exchange(machine.folders.home, "/proc");  // read-only, even for root
    start(6);
    EXPECT_FALSE(store.recordingData);
    EXPECT_EQ(console.lines.filter("Couldn't write").size(), 2) << "the image and the log";

    machine.folders.home = home;
    machine.clock.advance(1min);
    EXPECT_EQ(log().size(), 2);
}

TEST_F(Recording, AReadOnlyMakerFolderKeepsWhatItHolds) {
    {
        const ReadOnlyFolder readOnly(machine.makerFile(""));
        start(3);
    }
    EXPECT_FALSE(store.recordingData);
    EXPECT_EQ(console.lines.filter("Couldn't write").size(), 2) << "the image and the log";

    start(3);
    console.lines.clear();
    {
        const ReadOnlyFolder readOnly(machine.makerFile(""));
        machine.clock.advance(3s);
        recorder.recordConfig();
    }
    ASSERT_EQ(console.lines.size(), 1);
    EXPECT_TRUE(console.lines[0].startsWith("Couldn't write " + imagePath)) << "the image alone";
    EXPECT_EQ(contentOf(imagePath).size(), 5288);
    EXPECT_EQ(log().size(), 3) << "a log that is there already grows on";
}

TEST_F(Recording, FoldersInPlaceOfItsFilesAreLeftAndTheRecordingDoesNotStart) {
    for (const QString& path : {logPath, imagePath}) ASSERT_TRUE(QDir().mkpath(path));
    start(3);
    EXPECT_FALSE(store.recordingData);
    EXPECT_EQ(console.lines.filter("Couldn't write").size(), 2) << "the image and the log";
    EXPECT_TRUE(QFileInfo(logPath).isDir() && QFileInfo(imagePath).isDir());
}

TEST_F(Recording, TwoProgramsLoggingAtOnceWriteWholeLines) {
    // As long as a line of the real log.
    const CsvCells cells(500, "-1234");
    const auto header = [] { return CsvCells(500, "MODE ZX : Mode"); };
    const FileWriter files(machine.platform());
    const ByteView serialNumber = store.sInstall_PAC_III.auc8Serial_Number_PAC;
    files.addLineToLog(serialNumber, header, cells);
    std::vector<pid_t> programs;
    for (int program = 0; program < 2; ++program) {
        const pid_t child = fork();
        if (child == 0) {
            for (int line = 0; line < 300; ++line) files.addLineToLog(serialNumber, header, cells);
            _exit(0);
        }
        programs.push_back(child);
    }
    for (const pid_t program : programs) waitpid(program, nullptr, 0);
    const QStringList lines = log();
    ASSERT_EQ(lines.size(), 602);
    for (const QString& line : lines) ASSERT_EQ(line.count(';'), 501);
}

TEST_F(Recording, AFullDiskCostsWholeLinesOnly) {
    {
        const FullDisk disk(100);
        start(3);
    }
    EXPECT_FALSE(store.recordingData);
    EXPECT_FALSE(QFile::exists(imagePath));

    start(3);
    console.lines.clear();
    {
        const FullDisk disk(contentOf(logPath).size() + 40);
        machine.clock.advance(6s);
    }
    machine.clock.advance(3s);
    EXPECT_EQ(console.lines.filter("Couldn't write").size(), 2);
    EXPECT_THAT(firstColumn(), ElementsAre("date", "2026-03-15T10:30:00.000", "2026-03-15T10:30:09.000"));
    EXPECT_EQ(log()[2].count(';'), log()[0].count(';'));
}

}  // namespace
}  // namespace kelvio
