// The options dialog's commands on the model: typed and spun addresses, the defaults button and
// its change tracking, OK, and the closing that puts back what OK did not commit.

#include "options_commands.h"

#include "model_state.h"
#include "recording_host.h"

#include <gtest/gtest.h>

namespace standsim::testing {
namespace {

// Drives the dialog's commands without a window: a test calls the handlers in the order a user
// would cause them, then compares the model, the control values and the number of saves. SetUp has
// already shown the dialog once, over a fresh model, so a test that assigns model values itself
// calls FormShow again to bring them into the edits.
class OptionsTest : public ::testing::Test {
protected:
    void SetUp() override { options.FormShow(); }

    // The user selects the edit's text and types `text` over it, one character at a time.
    void typeInitAdd(const std::string& text) {
        // The empty text is the moment when typing replaces the selection. Growing prefixes
        // follow, so "0BAF" arrives as "", "0", "0B", "0BA" and "0BAF", and the handler has to
        // cope with each unfinished state.
        options.IniAddEdit1Change("");
        for (std::size_t i = 1; i <= text.size(); ++i) options.IniAddEdit1Change(text.substr(0, i));
    }
    void typeRst(int n, const std::string& text) {
        options.RstEditChange(n, "");
        for (std::size_t i = 1; i <= text.size(); ++i) options.RstEditChange(n, text.substr(0, i));
    }
    const OptionsControls& controls() { return options.controls(); }
    // Every setting the dialog edits, in one comparable value.
    OptionsSnapshot settings() {
        // The values are matched to OptionsSnapshot by position, so their order has to follow its
        // own. StandPorts is not among them, which is why tests compare it separately.
        return {state.InitAdd, controls().TrckBar1, state.NewStand,
                state.AdrRST,  controls().CkBoxAsm, controls().CkBoxDisAsm};
    }

    // The order of these members matters: host is built on state, and options on state, host and,
    // through the callback, saves. Members are initialised in the order of declaration and
    // destroyed in reverse.
    ModelState state;
    RecordingHost host{state};
    int saves = 0;
    // The callback only counts, so a test can tell a commit from a change that stayed in the
    // dialog.
    OptionsCommands options{state, host, [this] { ++saves; }};
};

TEST_F(OptionsTest, ShowingFillsTheEditsFromTheModel) {
    state.InitAdd = 0x0A00;
    state.AdrRST[3] = 0x0900;
    state.NewStand = false;
    options.FormShow();
    EXPECT_EQ(controls().IniAddEdit1, "0A00");
    // Target 2 still has its initial 0BB0h, which is shown as a word instead of digits.
    EXPECT_EQ(controls().RstEdit[2], "RET");
    EXPECT_EQ(controls().RstEdit[3], "0900");
    EXPECT_FALSE(controls().RBNew);
    // Only NewStand was assigned above, so it is the showing that brought the port set into line
    // with it.
    EXPECT_EQ(state.StandPorts, kOldStandPorts);
    EXPECT_FALSE(controls().BitBtnDef) << "filling the controls is no change";
}

TEST_F(OptionsTest, TypedInitialAddress) {
    struct Case {
        std::uint16_t sp;
        const char* typed;
        std::uint16_t initAdd;  // afterwards
        const char* shown;
    };
    // Accepted addresses run from 0800h to one below SP. With SP at 0900h, "0900" is refused and
    // the model keeps 0800h, while "08FF", one lower, is taken.
    const Case cases[] = {
        {0x0BB0, "0BAF", 0x0BAF, "0BAF"}, {0x0BB0, "0bb0", 0x0800, "0800"},  // at SP: snaps back
        {0x0BB0, "07FF", 0x0800, "0800"},                                    // below RAM
        {0x0900, "0900", 0x0800, "0800"}, {0x0900, "08FF", 0x08FF, "08FF"},
        {0x0BB0, "0A1", 0x0800, "0A1"},  // incomplete: waits for the fourth digit or leaving
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Restores the address to snap back to; otherwise a value accepted in one row would become
        // the fallback of the next.
        state.InitAdd = 0x0800;
        state.RegSP = c.sp;
        options.FormShow();
        typeInitAdd(c.typed);
        EXPECT_EQ(state.InitAdd, c.initAdd);
        EXPECT_EQ(controls().IniAddEdit1, c.shown);
    }
    // Relies on the "0A1" row being the last one, since its unfinished text is still in the edit.
    options.IniAddEdit1Exit();  // leaving discards the incomplete "0A1"
    EXPECT_EQ(controls().IniAddEdit1, "0800");
}

TEST_F(OptionsTest, TypedRstTarget) {
    struct Case {
        const char* typed;
        std::uint16_t target;  // afterwards, from 0A00h
        const char* shown;
    };
    // The range is 0800h to 0BB0h with both ends included: "0BB0" is stored and shown as RET,
    // "0BB1" falls back to 0A00h. An accepted address is rewritten in capitals, as "0bAf" shows.
    const Case cases[] = {
        {"0BB0", 0x0BB0, "RET"},  {"0BB1", 0x0A00, "0A00"}, {"07FF", 0x0A00, "0A00"},
        {"0800", 0x0800, "0800"}, {"0bAf", 0x0BAF, "0BAF"}, {"0Z00", 0x0A00, "0A00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        state.AdrRST[5] = 0x0A00;
        options.FormShow();
        typeRst(5, c.typed);
        EXPECT_EQ(state.AdrRST[5], c.target);
        EXPECT_EQ(controls().RstEdit[5], c.shown);
        EXPECT_EQ(state.AdrRST[4], 0x0BB0) << "only its own target changes";
    }
    // The last row was refused, so the target is still 0A00h, and leaving the edit with two digits
    // brings that back.
    typeRst(5, "08");
    options.RstEditExit(5);
    EXPECT_EQ(controls().RstEdit[5], "0A00");
}

TEST_F(OptionsTest, SpinButtons) {
    // The targets form a ring in which RET (0BB0h) lies between 0BAFh and 0800h, so one step up
    // and one down end where they began.
    options.RstSBtnClick(2, true);  // up from "RET"
    EXPECT_EQ(controls().RstEdit[2], "0800");
    options.RstSBtnClick(2, false);  // down from 0800h
    EXPECT_EQ(controls().RstEdit[2], "RET");
    EXPECT_EQ(state.AdrRST[2], 0x0BB0);

    // With SP at 0802h just 0800h and 0801h remain, so both limits are within two clicks. The
    // second click up would give 0802h, which is SP itself, and is refused.
    state.RegSP = 0x0802;
    options.IniAddSBttnClick(false);  // at 0800h: nothing
    EXPECT_EQ(state.InitAdd, 0x0800);
    options.IniAddSBttnClick(true);
    options.IniAddSBttnClick(true);  // 0801h is the last address below SP
    EXPECT_EQ(state.InitAdd, 0x0801);
    EXPECT_EQ(controls().IniAddEdit1, "0801");
}

TEST_F(OptionsTest, EveryChangeEnablesTheDefaultsButton) {
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"typed address", [&] { typeInitAdd("09"); }},
        {"initial address spin", [&] { options.IniAddSBttnClick(true); }},
        {"typed RST target", [&] { typeRst(7, "0900"); }},
        {"RST spin", [&] { options.RstSBtnClick(7, false); }},
        {"track bar", [&] { options.TrckBar1Change(4); }},
        {"old stand", [&] { options.StandSelected(false); }},
        {"assembly check box", [&] { options.CkBoxAsmClick(false); }},
        {"disassembly check box", [&] { options.CkBoxDisAsmClick(false); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        // The first pass closes the showing begun in SetUp. The defaults then undo what the
        // previous row changed, so each row starts from the same values with the button off.
        options.FormClose();
        options.BitBtnDefClick();
        // If the button were still enabled here, the check after the change would prove nothing.
        ASSERT_FALSE(controls().BitBtnDef);
        change();
        EXPECT_TRUE(controls().BitBtnDef);
    }
    options.BitBtnDefClick();
    options.TrckBar1Change(1);  // the position it already has
    options.StandSelected(true);
    EXPECT_FALSE(controls().BitBtnDef) << "the same value again is no change";
}

TEST_F(OptionsTest, OpeningAndClosingUntouchedKeepsTheDefaultsButton) {
    for (const bool enabled : {false, true}) {
        SCOPED_TRACE(enabled);
        // The values differ from the defaults in both passes, so a button state worked out by
        // comparing values would fail the pass that loads false.
        options.loadControls({.Trck_Pos = 3, .Default = enabled});
        state.InitAdd = 0x0900;
        state.NewStand = false;
        options.FormShow();
        options.FormClose();
        EXPECT_EQ(controls().BitBtnDef, enabled);
        EXPECT_EQ(controls().TrckBar1, 3);
        EXPECT_EQ(state.InitAdd, 0x0900);
    }
}

TEST_F(OptionsTest, DefaultsThenCancelPutsEverythingBack) {
    state.InitAdd = 0x0A00;
    state.NewStand = false;
    state.AdrRST[2] = 0x0900;
    options.loadControls({.Trck_Pos = 6, .Auto_Asm = false, .Auto_DisAsm = false, .Default = true});
    options.FormShow();
    // Taken after the showing and before the first command, so it holds what a cancel has to bring
    // back.
    const OptionsSnapshot before = settings();

    options.BitBtnDefClick();
    EXPECT_EQ(state.InitAdd, 0x0800);
    EXPECT_EQ(controls().IniAddEdit1, "0800");
    EXPECT_EQ(controls().TrckBar1, 1);
    EXPECT_TRUE(controls().CkBoxAsm && controls().CkBoxDisAsm && controls().RBNew);
    EXPECT_EQ(state.StandPorts, kNewStandPorts);
    EXPECT_EQ(state.AdrRST[2], 0x0BB0);
    EXPECT_EQ(controls().RstEdit[2], "RET");
    EXPECT_FALSE(controls().BitBtnDef);
    EXPECT_EQ(saves, 0) << "nothing is committed";

    options.FormClose();  // Отмена
    EXPECT_EQ(settings(), before);
    EXPECT_FALSE(controls().RBNew);
    EXPECT_EQ(state.StandPorts, kOldStandPorts);
    EXPECT_EQ(controls().IniAddEdit1, "0A00");
    EXPECT_TRUE(controls().BitBtnDef) << "the restored values differ from the defaults";
    EXPECT_EQ(saves, 0);
}

TEST_F(OptionsTest, CancelPutsBackWhatWasEdited) {
    const OptionsSnapshot before = settings();
    typeInitAdd("0A00");
    typeRst(6, "0900");
    options.TrckBar1Change(7);
    options.CkBoxDisAsmClick(false);
    // The address and the target went into the model while they were typed, so closing has to
    // reverse them there and not merely drop the text.
    options.FormClose();
    EXPECT_EQ(settings(), before);
    EXPECT_EQ(controls().RstEdit[6], "RET");
}

// The defaults button's state is put back with the values by every closing but the one after OK.
TEST_F(OptionsTest, ClosingPutsBackTheDefaultsButtonOfTheOpening) {
    struct Case {
        const char* name;
        bool atOpening;
        std::function<void()> use;
        bool afterClosing;
    };
    // The first and fourth rows make the same change and differ in OK alone: the button ends off
    // after the cancel and on after the commit. The two defaults rows mirror this, starting with
    // the button on.
    const Case cases[] = {
        {"track bar, cancelled", false, [&] { options.TrckBar1Change(4); }, false},
        {"address, cancelled", false, [&] { typeInitAdd("0900"); }, false},
        {"defaults, cancelled", true, [&] { options.BitBtnDefClick(); }, true},
        {"track bar, OK", false, [&] { options.TrckBar1Change(4); options.BitBtn7Click(); }, true},
        {"defaults, OK", true, [&] { options.BitBtnDefClick(); options.BitBtn7Click(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Ends the showing begun in SetUp before new controls are loaded. Later passes have none
        // open, and closing then changes nothing.
        options.FormClose();
        options.loadControls({.Default = c.atOpening});
        options.FormShow();
        c.use();
        options.FormClose();
        EXPECT_EQ(controls().BitBtnDef, c.afterClosing);
    }
}

TEST_F(OptionsTest, OkCommitsAndSaves) {
    typeInitAdd("0A00");
    options.TrckBar1Change(5);
    options.StandSelected(false);
    options.BitBtn7Click();
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(state.NewStand);
    // OK does not end the showing by itself. The closing that follows must neither put the opening
    // values back nor save a second time.
    options.FormClose();
    EXPECT_EQ(state.InitAdd, 0x0A00);
    EXPECT_EQ(controls().TrckBar1, 5);
    EXPECT_EQ(state.StandPorts, kOldStandPorts);

    // The next showing starts from the committed values.
    options.FormShow();
    // Moves away from the committed values, so the cancel must return to 0A00h and not to the
    // 0800h of the first showing.
    options.BitBtnDefClick();
    options.FormClose();
    EXPECT_EQ(state.InitAdd, 0x0A00);
    EXPECT_FALSE(state.NewStand);
    EXPECT_EQ(saves, 1);
}

TEST_F(OptionsTest, ClosingShowsTheStandPortsNowInForce) {
    state.InPorts[0x20] = 0x81;  // the old stand's switches
    state.OutPorts[0x30] = 0x0F;
    state.OutPorts[0x38] = 0x3F;
    state.OutPorts[0x28] = 0xFE;
    options.StandSelected(false);
    options.BitBtn7Click();
    // Drops the lines recorded so far, so the next comparison covers the closing alone.
    host.take();
    options.FormClose();
    // The closing sends the values the latches already hold, the switch port first and then the
    // three output ports, in this order.
    EXPECT_EQ(host.take(), (Lines{"SetInPorts 20=81", "SetOutPorts 30=0F", "SetOutPorts 38=3F",
                                  "SetOutPorts 28=FE"}));
    // 81h has bits 7 and 0 set, so the switches at the two ends are on.
    EXPECT_EQ(state.SwitchState,
              (std::array<bool, 8>{true, false, false, false, false, false, false, true}));

    // Choosing the other stand and cancelling changes nothing.
    options.FormShow();
    options.StandSelected(true);
    options.FormClose();
    EXPECT_FALSE(state.NewStand);
    // The list also shows that showing the dialog and choosing a stand write no latch themselves;
    // the four lines come from the closing.
    EXPECT_EQ(host.take(), (Lines{"SetInPorts 20=81", "SetOutPorts 30=0F", "SetOutPorts 38=3F",
                                  "SetOutPorts 28=FE"}));
}

TEST_F(OptionsTest, ClosingWithoutShowingChangesNothing) {
    // Uses up the opening values of SetUp's showing. If they were still applied by the second
    // closing, they would overwrite the 0A00h assigned in between.
    options.FormClose();
    host.take();
    state.InitAdd = 0x0A00;  // the settings file's, read after the last showing
    options.FormClose();
    EXPECT_EQ(state.InitAdd, 0x0A00);
    EXPECT_TRUE(host.take().empty());
}

TEST_F(OptionsTest, LoadedControlsKeepTheLoadedDefaultsState) {
    // The track bar and the assembly box differ from the defaults, yet the button follows the
    // loaded state. Auto_DisAsm is not named and keeps its member default, hence the checked box
    // below.
    options.loadControls({.Trck_Pos = 4, .Auto_Asm = false, .Default = false});
    EXPECT_EQ(controls().TrckBar1, 4);
    EXPECT_FALSE(controls().CkBoxAsm);
    EXPECT_TRUE(controls().CkBoxDisAsm);
    EXPECT_FALSE(controls().BitBtnDef);
}

}  // namespace
}  // namespace standsim::testing
