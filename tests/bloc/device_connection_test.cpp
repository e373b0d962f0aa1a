#include <gmock/gmock.h>

#include "paccom/commands.h"
#include "support/link_bench.h"

namespace kelvio {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Each frame as "destination: command/sub-command".
std::vector<std::string> codesOf(const std::vector<Frame>& frames) {
    std::vector<std::string> codes;
    for (const Frame& frame : frames) {
        codes.push_back(
            QString("%1: %2/%3").arg(int(frame.destination)).arg(frame.com).arg(frame.scom).toStdString());
    }
    return codes;
}

class EveryLink : public testing::TestWithParam<Link> {};
INSTANTIATE_TEST_SUITE_P(, EveryLink, testing::Values(Link::Tcp, Link::Relay, Link::Usb));

TEST_P(EveryLink, ConnectsDownloadsWritesFollowsAndConnectsAgain) {
    LinkBench bench(GetParam());
    PacValues& heatPump = bench.controller.values;
    std::vector<std::string> download{"2: 6/0", "4: 6/0", "4: 6/1"};
    if (bench.link == Link::Usb) download.push_back("2: 2/1");

    for (const int setPoint : {510, 520}) {
        bench.services.preferences.setValue(preference::uploadingApk, true);
        bench.tryToConnect();
        bench.advance(3s);
        ASSERT_THAT(bench.states,
                    ElementsAre("Connexion...", "update", "Recup config 0%", "update", "Recup config 33%",
                                "update", "Recup config 66%", "update", "Recup config 100%", "connected"));
        EXPECT_EQ(codesOf(std::exchange(bench.controller.received, {})), download);
        EXPECT_EQ(bench.store.sParamSoft, heatPump.sParamSoft);
        EXPECT_EQ(bench.store.sInstall_PAC_III, heatPump.sInstall_PAC_III);
        EXPECT_EQ(bench.store.sParam_Zx_III[1].getVal(false), heatPump.sParam_Zx_III[1].getVal(false));
        EXPECT_EQ(bench.services.preferences.getValue(preference::uploadingApk), false);

        // The answer to the write undoes an edit that was never sent.
        bench.store.sMode_Zx_III[0].i16Consigne_Tint_Reduit = setPoint;
        bench.connection.add(DeviceSendTrameEvent{C_USER_Z::build(bench.store, 1)});
        bench.store.sMode_Zx_III[0].i16Consigne_Tint_Reduit = 0;
        heatPump.cyclRegT1.sStatutPrimaire.i16TeauDepart = setPoint + 1;
        bench.advance(1s);
        EXPECT_THAT(codesOf(std::exchange(bench.controller.received, {})), ElementsAre("4: 16/0"));
        EXPECT_EQ(heatPump.sMode_Zx_III[0].i16Consigne_Tint_Reduit, setPoint);
        EXPECT_EQ(bench.store.sMode_Zx_III[0].i16Consigne_Tint_Reduit, setPoint);
        EXPECT_EQ(bench.store.cyclRegT1.sStatutPrimaire.i16TeauDepart, setPoint + 1);

        heatPump.sMode_Zx_III[1].i16Consigne_Tint_Reduit = setPoint + 2;
        heatPump.cyclRegT1.sStatutPac.ModifConfig = 1;
        bench.advance(5s);
        EXPECT_EQ(codesOf(std::exchange(bench.controller.received, {})), download);
        EXPECT_EQ(bench.store.sMode_Zx_III[1].i16Consigne_Tint_Reduit, setPoint + 2);
        EXPECT_FALSE(bench.store.loading);

        bench.states.clear();
        bench.machine.window.title = "Corvane - owner@example.org";
        bench.connection.add(DeviceDisconnectEvent{});
        bench.advance(30s);
        EXPECT_THAT(std::exchange(bench.states, {}), ElementsAre("disconnected"));
        EXPECT_TRUE(bench.store == PacValues());
        EXPECT_EQ(bench.machine.window.title, "Kelvio");
        EXPECT_TRUE(bench.link == Link::Usb ? bench.machine.serialPort.openDevice.isEmpty()
                                            : !bench.controller.isConnected());
    }
}

}  // namespace
}  // namespace kelvio
