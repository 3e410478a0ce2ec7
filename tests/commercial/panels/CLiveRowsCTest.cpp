// The live Lights and Misc rows on panels of platform controls made here as the panel
// builder makes them (tags, row numbers in DataField, events calling the operations), with
// a recording of the edit signal and the message boxes.

#include "commercial/panels/CLiveRowsC.h"
#include "commercial/calc/catalogues/CResMisc.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/Frame.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TextBox.h"
#include "support/DialogQueue.h"
#include "ui/IItemScreen.h"

#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// Catalogue ids in CResMisc. The item lists are sorted by name, so an id is not a list index and
// has to be found through SelectData.
constexpr int32_t kSterilizer = 30;   // 625 sensible, 1,200 latent
constexpr int32_t kRefrigerator = 31; // 625, 0

// Ignores two of the signals and records each AdjustRedACD argument in call order. The tests can
// then tell whether, and how, a computed row marked the panel as changed.
class RecordingSignals : public IEditSignals {
public:
    void bACDRedEnabled(bool) override {}
    void bEqualsRedEnabled(bool) override {}
    void AdjustRedACD(bool abChanged) override { mRed.push_back(abChanged); }
    // Tests clear this before an edit, so an empty vector afterwards means AdjustRedACD was never
    // called.
    std::vector<bool> mRed;
};

// A panel frame and the controls placed in it, made and destroyed with it.
class Panel {
public:
    Panel() { mFrame.SetBorderStyle(0); }
    // Destroys the controls first, while the frame they were placed in still exists.
    ~Panel() { mControls.clear(); }
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;

    plat::Frame& rFrame() { return mFrame; }

    // A control placed in the frame with its tag and, for a row control, its row number
    // as the builder writes it (with blanks the operations trim).
    template <class T> T& Add(std::unique_ptr<T> apCtl, const char* asTag, int aiRow = -1) {
        // The reference is taken before the move, because apCtl is empty once its pointer has gone
        // into mControls.
        T& r = *apCtl;
        r.SetTag(asTag);
        // The default -1 marks a control that belongs to no row, such as a total. It gets no
        // DataField, and iRowOf reads an empty field as -1.
        if (aiRow >= 0)
            r.SetDataField(QString(" %1 ").arg(aiRow));
        // Places the control in the frame that the fixtures later hand to CLiveRowsC.
        r.SetContainer(&mFrame);
        // The Panel now owns the control. The returned reference stays valid for the Panel's
        // lifetime, because growing the vector moves only the pointers.
        mControls.push_back(std::move(apCtl));
        return r;
    }

private:
    plat::Frame mFrame{"TypeFra"};
    std::vector<std::unique_ptr<plat::Control>> mControls;
};

// Gives each entry item data from 0 upward in the order added. For example, {"", "Incandescent",
// "Fluorescent"} gets 0, 1 and 2, so in these unsorted lists the data equals the index.
std::unique_ptr<plat::ComboBox> List(int aiStyle, std::initializer_list<const char*> aTexts) {
    auto p = std::make_unique<plat::ComboBox>("cmb", aiStyle);
    int32_t lData = 0;
    for (const char* s : aTexts) {
        p->AddItem(s);
        p->SetItemData(p->NewIndex(), lData++);
    }
    return p;
}

// Setting ListIndex raises the list's Click event, so in the fixtures selecting an entry also
// computes its row.
void SelectData(plat::ComboBox& arList, int32_t alData) {
    for (int i = 0; i < arList.ListCount(); ++i) {
        if (arList.ItemData(i) == alData) {
            arList.SetListIndex(i);
            return;
        }
    }
    // FAIL only returns from this helper; the calling test records the failure and goes on.
    FAIL() << "no entry with item data " << alData;
}

// --- Lights

class LightsRows : public ::testing::Test {
public:
    // Builds three rows, adds a total label and only then hands the frame to mRows. All members,
    // mRows included, are constructed before this body runs.
    LightsRows() {
        for (int r = 0; r < 3; ++r) {
            // The row passed to CalcLightRow is read back from the type list's DataField rather
            // than taken from r, so each event also goes through iRowOf.
            auto calc = [this, r](int) { mRows.CalcLightRow(CLiveRowsC::iRowOf(*mType[r])); };
            mType[r] =
                &mPanel.Add(List(plat::vbComboDropdownList, {"", "Incandescent", "Fluorescent"}),
                            "LightsType", r);
            mWatts[r] = &mPanel.Add(List(plat::vbComboDropdown, {"40", "60", "100", "150"}),
                                    "LightsWattsPer", r);
            mBulbs[r] =
                &mPanel.Add(List(plat::vbComboDropdown, {"1", "2", "4", "8"}), "LightsBulbs", r);
            mFixtures[r] = &mPanel.Add(std::make_unique<plat::TextBox>(), "LightsFixtures", r);
            mLoad[r] = &mPanel.Add(std::make_unique<plat::Label>(), "LightsBTUHRowTotal", r);
            // The type list is a drop-down list and only raises Click. Watts and bulbs can be
            // picked or typed, so they need both Click and Change.
            mType[r]->Events().Click = calc;
            mWatts[r]->Events().Click = calc;
            mWatts[r]->Events().Change = calc;
            mBulbs[r]->Events().Click = calc;
            mBulbs[r]->Events().Change = calc;
            mFixtures[r]->Events().Change = calc;
            // Starts every row on the empty type entry, which gives no load.
            mType[r]->SetListIndex(0);
        }
        mTotal = &mPanel.Add(std::make_unique<plat::Label>(), "LightsTotalBTUH");
        mRows.SetLightsPanel(&mPanel.rFrame());
    }

    // Enters a row as the user would: every edit computes the row at once.
    void Enter(int aiRow, int aiType, const char* asWatts, const char* asBulbs,
               const char* asFixtures) {
        // Type is set first, then watts, bulbs and fixtures. Each setter fires its event, so the
        // last computation sees all four entries.
        const size_t r = static_cast<size_t>(aiRow);
        mType[r]->SetListIndex(aiType);
        mWatts[r]->SetText(asWatts);
        mBulbs[r]->SetText(asBulbs);
        mFixtures[r]->SetText(asFixtures);
    }

    Panel mPanel;
    CResMisc mMisc;
    RecordingSignals mSignals;
    // Declared after mMisc and mSignals, which it is built from, and after mPanel, so it is
    // destroyed before the controls it reads.
    CLiveRowsC mRows{mMisc, mSignals};
    // Non-owning pointers into controls held by mPanel.
    std::array<plat::ComboBox*, 3> mType{}, mWatts{}, mBulbs{};
    std::array<plat::TextBox*, 3> mFixtures{};
    std::array<plat::Label*, 3> mLoad{};
    plat::Label* mTotal = nullptr;
};

// The expected 4,080 is 60 × 2 × 10 = 1,200 watts times 3.4, and the fluorescent 4,920 is 1,200
// times 4.1. Each total adds row 2's 340 and counts row 0's empty label as nothing.
TEST_F(LightsRows, RowLoadAndTheTotalOfTheLabelsAsShown) {
    struct Case {
        const char* sName;
        int iType; // list index: 0 the empty entry, 1 incandescent, 2 fluorescent
        const char* sWatts;
        const char* sBulbs;
        const char* sFixtures;
        const char* sLoad;
        const char* sTotal; // with row 2's stored 340
    };
    const Case cases[] = {
        {"incandescent", 1, "60", "2", "10", "4,080 ", "4,420 "},
        {"fluorescent", 2, "60", "2", "10", "4,920 ", "5,260 "},
        // 4.0999999 x 15 lies just below 61.5.
        {"single-precision factor", 2, "15", "1", "1", "61 ", "401 "},
        {"small", 2, "5", "1", "1", "20 ", "360 "},
        {"empty type entry", 0, "60", "2", "10", "", "340 "},
        {"no type selected", -1, "60", "2", "10", "", "340 "},
        {"blank and unreadable", 1, "", "x", "10", "", "340 "},
    };
    for (const Case& c : cases) {
        // Row 2 is never computed, so the 340 written here shows that the total sums the labels as
        // they stand.
        mLoad[2]->SetCaption("340 ");
        mSignals.mRed.clear();
        Enter(1, c.iType, c.sWatts, c.sBulbs, c.sFixtures);
        EXPECT_EQ(mLoad[1]->Caption(), QString(c.sLoad)) << c.sName;
        EXPECT_EQ(mTotal->Caption(), QString(c.sTotal)) << c.sName;
        // Row 0 is never entered here, so its label stays empty through every case.
        EXPECT_EQ(mLoad[0]->Caption(), QString()) << c.sName;
        EXPECT_EQ(mLoad[2]->Caption(), QString("340 ")) << c.sName;
        // Every computed row marks the panel as changed.
        ASSERT_FALSE(mSignals.mRed.empty()) << c.sName;
        EXPECT_TRUE(mSignals.mRed.back()) << c.sName;
    }
    // The operation itself, as the screen half calls it after showing a component.
    mFixtures[0]->SetText("3");
    mWatts[0]->SetText("100");
    mBulbs[0]->SetText("1");
    mType[0]->SetListIndex(1);
    // Row 0 was already computed by its events. Clearing the label makes sure the direct call
    // below writes it: 100 × 1 × 3 = 300 watts times 3.4 = 1,020.
    mLoad[0]->SetCaption("");
    mRows.CalcLightRow(0);
    EXPECT_EQ(mLoad[0]->Caption(), QString("1,020 "));
    // Rows run from 0 to 2.
    mRows.CalcLightRow(3); // no such row: nothing happens
    EXPECT_EQ(mLoad[0]->Caption(), QString("1,020 "));
}

// An entry that makes a number 32 bits cannot hold is refused once, and the row shows and
// holds what it did before: its entries as last accepted, its load, the total, no red.
TEST_F(LightsRows, TooBigPutsTheEditedEntryBack) {
    struct Case {
        const char* sName;
        std::function<void(LightsRows&)> edit;
        const char* sLoad2; // row 2's label after the edit
    };
    const Case cases[] = {
        {"fixtures", [](LightsRows& t) { t.mFixtures[0]->SetText("99999999"); }, ""},
        {"watts text beyond 32 bits", [](LightsRows& t) { t.mWatts[0]->SetText("99999999999"); },
         ""},
        {"type picked for huge watts",
         [](LightsRows& t) {
             // 150 × 8 × 99,999,999 is about 1.2e11, far beyond 2,147,483,647, so picking type 1
             // next must be refused.
             t.Enter(1, 0, "150", "8", "99999999"); // no type: no load, accepted
             t.mSignals.mRed.clear();
             t.mType[1]->SetListIndex(1);
         },
         ""},
        {"panel total",
         [](LightsRows& t) {
             // AcceptLightsPanel takes this caption as the accepted state. Row 0 then at 20
             // fixtures gives 8,160, which pushes the sum past 2,147,483,647.
             t.mLoad[2]->SetCaption("2,147,480,000 ");
             t.mRows.AcceptLightsPanel(); // as after showing a stored component
             t.mFixtures[0]->SetText("20");
         },
         "2,147,480,000 "},
    };
    for (const Case& c : cases) {
        Enter(0, 1, "60", "2", "10");
        Enter(1, 0, "", "", "");
        Enter(2, 0, "", "", "");
        // Clears what the "panel total" case left in row 2. The direct CalcLightRow(2) then leaves
        // the total at 4,080 from row 0 alone.
        mLoad[2]->SetCaption("");
        mRows.CalcLightRow(2);
        ASSERT_EQ(mTotal->Caption(), QString("4,080 ")) << c.sName;
        // Cleared so the test can show that a refused edit sends no AdjustRedACD.
        mSignals.mRed.clear();
        const QString sTotalBefore = mTotal->Caption();

        // One queue per case, set to answer a single message box with OK; Shown lists each box
        // raised.
        DialogQueue dialogs;
        dialogs.ExpectMsgBox(plat::vbOK);
        c.edit(*this);
        ASSERT_EQ(dialogs.Shown().size(), 1u) << c.sName;
        EXPECT_EQ(dialogs.Shown()[0].sPrompt, QString("This number is too big!")) << c.sName;
        EXPECT_EQ(dialogs.Shown()[0].iStyle, plat::vbExclamation | plat::vbOKOnly) << c.sName;

        EXPECT_EQ(mType[0]->ListIndex(), 1) << c.sName;
        EXPECT_EQ(mWatts[0]->Text(), QString("60")) << c.sName;
        EXPECT_EQ(mBulbs[0]->Text(), QString("2")) << c.sName;
        EXPECT_EQ(mFixtures[0]->Text(), QString("10")) << c.sName;
        EXPECT_EQ(mLoad[0]->Caption(), QString("4,080 ")) << c.sName;
        EXPECT_EQ(mType[1]->ListIndex(), 0) << c.sName;
        EXPECT_EQ(mLoad[1]->Caption(), QString()) << c.sName;
        EXPECT_EQ(mLoad[2]->Caption(), QString(c.sLoad2)) << c.sName;
        EXPECT_EQ(mTotal->Caption(), sTotalBefore) << c.sName;
        EXPECT_TRUE(mSignals.mRed.empty()) << c.sName;
    }
}

// A panel written since the last computed row (another component shown) keeps what was
// written: the refused entry is not replaced by entries of another component.
TEST_F(LightsRows, TooBigAfterThePanelWasRewrittenPutsNothingBack) {
    Enter(0, 1, "60", "2", "10");
    // Writing the load caption stands for the screen half showing another component.
    mLoad[0]->SetCaption("1 "); // the screen half shows another component
    DialogQueue dialogs;
    dialogs.ExpectMsgBox(plat::vbOK);
    mFixtures[0]->SetText("99999999");
    EXPECT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(mFixtures[0]->Text(), QString("99999999"));
    EXPECT_EQ(mLoad[0]->Caption(), QString("1 "));
}

TEST(RowOfAControl, DataFieldTrimmed) {
    // Only trimmed digits 0 to 2 name a row. An empty field, "3", "-1" and "x" all give -1.
    const std::pair<const char*, int> cases[] = {{"0", 0},  {" 2 ", 2}, {"1", 1}, {"", -1},
                                                 {"3", -1}, {"-1", -1}, {"x", -1}};
    for (const auto& [sField, iRow] : cases) {
        plat::Label label;
        label.SetDataField(sField);
        EXPECT_EQ(CLiveRowsC::iRowOf(label), iRow) << sField;
    }
}

// --- Misc

class MiscRows : public ::testing::Test {
public:
    MiscRows() {
        for (int r = 0; r < 3; ++r) {
            // As with the lights, the row comes from the item list's DataField.
            auto calc = [this, r](int) { mRows.CalcMiscRow(CLiveRowsC::iRowOf(*mItem[r])); };
            mQuantity[r] =
                &mPanel.Add(List(plat::vbComboDropdown, {".5", "1", "2", "3"}), "MiscQuantity", r);
            // Sorted, with item data equal to the catalogue id for ids 0 to 44. Names come from
            // mMisc, which is already constructed as a member.
            auto item = std::make_unique<plat::ComboBox>("cmb", plat::vbComboDropdownList);
            item->SetSorted(true);
            for (int32_t id = 0; id < 45; ++id) {
                item->AddItem(mMisc.sName(id));
                item->SetItemData(item->NewIndex(), id);
            }
            mItem[r] = &mPanel.Add(std::move(item), "MiscItem", r);
            // The sensible and latent labels share tag and row number and are placed in this
            // order, sensible first; the totals below follow the same pattern.
            mSensible[r] = &mPanel.Add(std::make_unique<plat::Label>(), "MiscLoad", r);
            mLatent[r] = &mPanel.Add(std::make_unique<plat::Label>(), "MiscLoad", r);
            mQuantity[r]->Events().Click = calc;
            mQuantity[r]->Events().Change = calc;
            mItem[r]->Events().Click = calc;
        }
        mOtherSensible = &mPanel.Add(std::make_unique<plat::TextBox>(), "MiscOtherSensible");
        mOtherLatent = &mPanel.Add(std::make_unique<plat::TextBox>(), "MiscOtherLatent");
        mTotalSensible = &mPanel.Add(std::make_unique<plat::Label>(), "MiscTotals");
        mTotalLatent = &mPanel.Add(std::make_unique<plat::Label>(), "MiscTotals");
        // The other-load boxes belong to no row; a change in either computes row 0, which also
        // brings the totals up to date.
        mOtherSensible->Events().Change = [this](int) { mRows.CalcMiscRow(0); };
        mOtherLatent->Events().Change = [this](int) { mRows.CalcMiscRow(0); };
        mRows.SetMiscPanel(&mPanel.rFrame());
    }

    Panel mPanel;
    CResMisc mMisc;
    RecordingSignals mSignals;
    CLiveRowsC mRows{mMisc, mSignals};
    std::array<plat::ComboBox*, 3> mQuantity{}, mItem{};
    std::array<plat::Label*, 3> mSensible{}, mLatent{};
    plat::TextBox* mOtherSensible = nullptr;
    plat::TextBox* mOtherLatent = nullptr;
    plat::Label* mTotalSensible = nullptr;
    plat::Label* mTotalLatent = nullptr;
};

// Half a sterilizer gives .5 × 625 = 312.5, shown as 312, and .5 × 1,200 = 600. Totals of zero
// show blank rather than "0 ".
TEST_F(MiscRows, RowLoadsAndTotals) {
    struct Case {
        const char* sName;
        const char* sQuantity;
        int32_t lItem; // -1: no entry selected
        const char* sOtherSensible;
        const char* sSensible;
        const char* sLatent;
        const char* sTotalSensible;
        const char* sTotalLatent;
    };
    const Case cases[] = {
        // Half of 625 rounds to the even 312.
        {"half a sterilizer", ".5", kSterilizer, "", "312 ", "600 ", "312 ", "600 "},
        {"empty entry", "3", 0, "", "0 ", "0 ", "", ""},
        {"no entry selected keeps the labels", "3", -1, "", "7 ", "8 ", "7 ", "8 "},
        {"other loads alone", "", 0, "1000", "0 ", "0 ", "1,000 ", ""},
    };
    for (const Case& c : cases) {
        // Each setter here fires its row's computation. The labels are preset to 7 and 8 so the
        // case with no entry selected can show they are kept.
        mOtherSensible->SetText("");
        mItem[1]->SetListIndex(-1);
        mSensible[1]->SetCaption("7 ");
        mLatent[1]->SetCaption("8 ");
        mQuantity[1]->SetText(c.sQuantity);
        if (c.lItem >= 0)
            SelectData(*mItem[1], c.lItem);
        mOtherSensible->SetText(c.sOtherSensible);
        mRows.CalcMiscRow(1);
        EXPECT_EQ(mSensible[1]->Caption(), QString(c.sSensible)) << c.sName;
        EXPECT_EQ(mLatent[1]->Caption(), QString(c.sLatent)) << c.sName;
        EXPECT_EQ(mTotalSensible->Caption(), QString(c.sTotalSensible)) << c.sName;
        EXPECT_EQ(mTotalLatent->Caption(), QString(c.sTotalLatent)) << c.sName;
    }
    // Each row rounded by itself: a whole and a half refrigerator show 625 + 312 = 937.
    mOtherSensible->SetText("");
    // Both rows are computed through their events. Rounding the whole 1.5 × 625 = 937.5 instead
    // would give 938.
    mQuantity[0]->SetText("1");
    SelectData(*mItem[0], kRefrigerator);
    mQuantity[1]->SetText(".5");
    SelectData(*mItem[1], kRefrigerator);
    EXPECT_EQ(mTotalSensible->Caption(), QString("937 "));
    // The Misc rows never mark the panel as changed: their callers do.
    EXPECT_TRUE(mSignals.mRed.empty());
}

TEST_F(MiscRows, TooBigPutsTheEditedEntryBack) {
    struct Case {
        const char* sName;
        std::function<void(MiscRows&)> edit;
    };
    const Case cases[] = {
        {"quantity", [](MiscRows& t) { t.mQuantity[0]->SetText("9999999"); }},
        {"item picked for a huge quantity",
         [](MiscRows& t) {
             // Row 2's quantity stays as typed; only the item pick that follows is refused.
             t.mQuantity[2]->SetText("2000000");   // no item yet: labels kept, accepted
             SelectData(*t.mItem[2], kSterilizer); // 2,400,000,000 latent
         }},
        {"other loads beyond the total",
         [](MiscRows& t) { t.mOtherSensible->SetText("2147483100"); }},
    };
    for (const Case& c : cases) {
        // Resets row 2 and the other load, then sets row 0 to one sterilizer: 625 sensible and
        // 1,200 latent as the accepted state.
        mOtherSensible->SetText("");
        mQuantity[2]->SetText("");
        mItem[2]->SetListIndex(-1);
        mSensible[2]->SetCaption("");
        mLatent[2]->SetCaption("");
        mQuantity[0]->SetText("1");
        SelectData(*mItem[0], kSterilizer);
        ASSERT_EQ(mTotalLatent->Caption(), QString("1,200 ")) << c.sName;

        DialogQueue dialogs;
        dialogs.ExpectMsgBox(plat::vbOK);
        c.edit(*this);
        ASSERT_EQ(dialogs.Shown().size(), 1u) << c.sName;
        EXPECT_EQ(dialogs.sLastPrompt(), QString("This number is too big!")) << c.sName;

        EXPECT_EQ(mQuantity[0]->Text(), QString("1")) << c.sName;
        EXPECT_EQ(mItem[0]->ItemData(mItem[0]->ListIndex()), kSterilizer) << c.sName;
        // After the refused pick, row 2's item list is back to no entry.
        EXPECT_EQ(mItem[2]->ListIndex(), -1) << c.sName;
        EXPECT_EQ(mOtherSensible->Text(), QString()) << c.sName;
        EXPECT_EQ(mSensible[0]->Caption(), QString("625 ")) << c.sName;
        EXPECT_EQ(mLatent[0]->Caption(), QString("1,200 ")) << c.sName;
        EXPECT_EQ(mSensible[2]->Caption(), QString()) << c.sName;
        EXPECT_EQ(mLatent[2]->Caption(), QString()) << c.sName;
        EXPECT_EQ(mTotalSensible->Caption(), QString("625 ")) << c.sName;
        EXPECT_EQ(mTotalLatent->Caption(), QString("1,200 ")) << c.sName;
    }
}

} // namespace
