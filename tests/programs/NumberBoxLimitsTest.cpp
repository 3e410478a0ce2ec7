// Every number box of both programs' panels takes at most what the slot it is stored in can
// hold. The boxes are found on the panels themselves (each type's panel shown as the item
// button shows it, the entry widgets with it), so a box added later is checked without a
// new line here: it carries its slot's limit, one past the limit typed is refused with the
// reason and the box keeps its text, and one past the limit put there otherwise (pasted)
// makes Add say why and store nothing.

#include "ProgramPanels.h"

#include "app/CBrain.h"
#include "app/CProgram.h"
#include "app/modMain.h"
#include "model/CAppWide.h"
#include "model/CAreaInfo.h"
#include "model/CDataMgr.h"
#include "model/CItem.h"
#include "model/CModel.h"
#include "model/Edition.h"
#include "platform/core/Settings.h"
#include "platform/core/TreeNodes.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/CommandButton.h"
#include "platform/widgets/Container.h"
#include "platform/widgets/ControlArray.h"
#include "platform/widgets/Frame.h"
#include "platform/widgets/TextBox.h"
#include "platform/widgets/TreeView.h"
#include "support/ClipboardKeys.h"
#include "support/DialogQueue.h"
#include "ui/CCleaner.h"
#include "ui/EntryRule.h"
#include "ui/frmMain.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QStringList>
#include <QtTest/QTest>
#include <utility>
#include <vector>

namespace {

using clipboardkeys::dPast;
using clipboardkeys::KeyTarget;
using clipboardkeys::sTextOf;
using programpanels::FindBoxes;
using programpanels::FoundBox;

// A box the user types a number into: a single-line text box or a combo box with an edit
// field, whose input kind takes digits.
bool bNumberBox(const plat::Control& arCtl) {
    const int iKind = arCtl.HelpContextID();
    if (iKind < enInputWhole || iKind > enInputSignedDecimal)
        return false;
    if (const auto* pBox = dynamic_cast<const plat::TextBox*>(&arCtl))
        return !pBox->MultiLine();
    if (const auto* pCombo = dynamic_cast<const plat::ComboBox*>(&arCtl))
        return pCombo->Style() != plat::vbComboDropdownList;
    return false;
}

void FindNumberBoxes(const plat::Container& arIn, std::vector<FoundBox>& arFound) {
    FindBoxes(arIn, true, &bNumberBox, arFound);
}

void SetTextOf(plat::Control& arCtl, const QString& asText) {
    if (auto* pBox = dynamic_cast<plat::TextBox*>(&arCtl)) {
        pBox->SetText(asText);
        pBox->SetSelStart(static_cast<int>(asText.size()));
    } else {
        auto& combo = static_cast<plat::ComboBox&>(arCtl);
        combo.SetText(asText);
        combo.SetSelStart(static_cast<int>(asText.size()));
    }
}

// Every value a component keeps, as text, to tell whether anything was stored.
QStringList Values(const CItem& arItem) {
    QStringList as;
    for (int16_t i = 0; i < arItem.iSPropsCount(); ++i)
        as << arItem.sProps(i);
    for (int16_t i = 0; i < arItem.iIPropsCount(); ++i)
        as << QString::number(arItem.iProps(i));
    for (int16_t i = 0; i < arItem.iFValCount(); ++i)
        as << QString::number(static_cast<double>(arItem.fValStored(i)));
    if (const CAreaInfo* pArea = arItem.rAreaInfo())
        for (const float f :
             {pArea->fArea(), pArea->fFt1(), pArea->fIn1(), pArea->fFt2(), pArea->fIn2()})
            as << QString::number(static_cast<double>(f));
    return as;
}

QByteArray FileBytes(const QString& asPath) {
    QFile f(asPath);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// How a slot keeps the number of a box, as the program reads the box into it and the job
// file stores it.
enum class Held {
    Short,         // a 16-bit whole number
    Long,          // a 32-bit whole number
    Single,        // a single-precision number
    LongOfSingle,  // read in single precision, kept as a 32-bit whole number
    TenthsOfSingle // read in single precision, kept in tenths as a 32-bit whole number
};

struct SlotOfBox {
    const char* sProgram;
    const char* sEntry; // the name the box gives its entry in a refusal
    const char* sTag;   // the box's tag where one entry name has two slots; null for any
    Held held;
    bool bSigned;
};

// Every number box of both programs' panels, by the entry it names, with its slot.
const SlotOfBox kSlots[] = {
    // The area widget, the perimeter widget and the air changes.
    {"", "The area", nullptr, Held::Single, false},
    {"", "The length", "", Held::Single, true},
    {"", "The width or height", nullptr, Held::Single, true},
    {"", "The length's inches", nullptr, Held::Single, false},
    {"", "The width's or height's inches", nullptr, Held::Single, false},
    {"", "The floor length", nullptr, Held::Single, false},
    {"", "The perimeter", nullptr, Held::Single, false},
    {"", "The summer air changes", nullptr, Held::Single, false},
    {"", "The winter air changes", nullptr, Held::Single, false},
    // Design conditions.
    {"", "The summer outdoor temperature", nullptr, Held::Short, false},
    {"", "The winter outdoor temperature", nullptr, Held::Short, true},
    {"", "The summer indoor temperature", nullptr, Held::Short, false},
    {"", "The winter indoor temperature", nullptr, Held::Short, false},
    {"", "The summer grains of moisture", nullptr, Held::Short, false},
    {"commercial", "The latitude", nullptr, Held::Short, false},
    {"commercial", "The daily range", nullptr, Held::Short, false},
    // Temperature differences of the partition and floor panels.
    {"", "The summer difference", nullptr, Held::Long, false},
    {"", "The winter difference", nullptr, Held::Long, false},
    // Counts and loads.
    {"", "The number of people", nullptr, Held::Long, false},
    {"residential", "The miscellaneous load", nullptr, Held::Long, false},
    {"residential", "The forced ventilation", nullptr, Held::Long, false},
    {"commercial", "The fresh air intake", nullptr, Held::Long, false},
    {"commercial", "The forced exhaust", nullptr, Held::Long, false},
    {"commercial", "The number of doors", nullptr, Held::Short, false},
    {"commercial", "The openings per hour", nullptr, Held::Short, false},
    {"commercial", "The watts per bulb", nullptr, Held::Long, false},
    {"commercial", "The bulbs per fixture", nullptr, Held::Long, false},
    {"commercial", "The number of fixtures", nullptr, Held::Long, false},
    {"commercial", "The quantity", nullptr, Held::TenthsOfSingle, false},
    {"commercial", "The other sensible load", nullptr, Held::Long, false},
    {"commercial", "The other latent load", nullptr, Held::Long, false},
    // The volume widget: its dimensions multiply into the volume.
    {"commercial", "The volume", nullptr, Held::LongOfSingle, false},
    {"commercial", "The length", "Volume", Held::Single, false},
    {"commercial", "The width", "Volume", Held::Single, false},
    {"commercial", "The height", "Volume", Held::Single, false},
    {"commercial", "The area", "Volume", Held::Single, false},
};

const SlotOfBox* pSlotOf(const char* asProgram, const QString& asEntry, const QString& asTag) {
    const SlotOfBox* pAny = nullptr;
    for (const SlotOfBox& slot : kSlots) {
        if ((*slot.sProgram && qstrcmp(slot.sProgram, asProgram) != 0) ||
            asEntry != QLatin1String(slot.sEntry))
            continue;
        if (slot.sTag && asTag == QLatin1String(slot.sTag))
            return &slot;
        if (!slot.sTag && !pAny)
            pAny = &slot;
    }
    return pAny;
}

// The largest whole number single precision holds exactly whose value times the scale
// still fits a 32-bit slot.
double dLargestWholeOfSingle(int64_t aiScale) {
    int64_t n = std::numeric_limits<int32_t>::max() / aiScale;
    while (static_cast<double>(static_cast<float>(n)) != static_cast<double>(n) ||
           n * aiScale > std::numeric_limits<int32_t>::max())
        --n;
    return static_cast<double>(n);
}

// The lowest and highest number the slot holds, from how it keeps the number alone.
std::pair<double, double> Holds(const SlotOfBox& arSlot) {
    double dMax = 0;
    double dMin = 0;
    switch (arSlot.held) {
    case Held::Short:
        dMax = std::numeric_limits<int16_t>::max();
        dMin = std::numeric_limits<int16_t>::min();
        break;
    case Held::Long:
        dMax = std::numeric_limits<int32_t>::max();
        dMin = std::numeric_limits<int32_t>::min();
        break;
    case Held::Single:
        dMax = std::numeric_limits<float>::max();
        dMin = -dMax;
        break;
    case Held::LongOfSingle:
        dMax = dLargestWholeOfSingle(1);
        dMin = -dMax;
        break;
    case Held::TenthsOfSingle:
        dMax = dLargestWholeOfSingle(10);
        dMin = -dMax;
        break;
    }
    return {arSlot.bSigned ? dMin : 0.0, dMax};
}

class NumberBoxLimits : public programpanels::ProgramPanels {
protected:
    // The job added, then each type's panel shown as its item button shows it (under the
    // job), with the number boxes found on it and the template in view.
    void EachPanel(const std::function<void(int aiType, const std::vector<FoundBox>& arBoxes,
                                            const std::shared_ptr<CItem>& arTemplate)>& aCheck) {
        EachPanelFrame(
            [&](int iType, plat::Frame& arFrame, const std::shared_ptr<CItem>& arTemplate) {
                std::vector<FoundBox> boxes;
                FindNumberBoxes(arFrame, boxes);
                aCheck(iType, boxes, arTemplate);
            });
    }
    // The check run on each number box of each panel, its text put back after.
    void EachNumberBox(
        const std::function<void(plat::Control& arBox, const std::string& asWhere)>& aCheck) {
        int iChecked = 0;
        EachPanel(
            [&](int iType, const std::vector<FoundBox>& boxes, const std::shared_ptr<CItem>&) {
                for (const FoundBox& found : boxes) {
                    plat::Control& box = *found.pBox;
                    const QString sBefore = sTextOf(box);
                    aCheck(box, sWhere(iType, box));
                    SetTextOf(box, sBefore);
                    ++iChecked;
                }
            });
        EXPECT_GT(iChecked, 0);
    }
};

TEST_P(NumberBoxLimits, OnePastItsSlotIsRefusedAndNothingIsStored) {
    CAppWide& store = program->rModel().rAppWide();
    QStringList unlimited;
    int iChecked = 0;
    EachPanel([&](int iType, const std::vector<FoundBox>& boxes,
                  const std::shared_ptr<CItem>& rTemplate) {
        for (const FoundBox& found : boxes) {
            plat::Control& box = *found.pBox;
            const std::string sWhere = NumberBoxLimits::sWhere(iType, box);
            const std::optional<EntryRange> range = EntryRule::Range(box);
            if (!range) {
                unlimited << QString::fromStdString(sWhere);
                continue;
            }
            ++iChecked;
            const double dOver = dPast(*range);
            const QString sOver = QString::number(dOver, 'f', 0);
            const QString sWhy = EntryRule::sRefusal(*range, dOver);
            ASSERT_TRUE(sWhy.contains(QStringLiteral("can be at most"))) << sWhere;
            const QString sBefore = sTextOf(box);

            // Typed: the last digit is refused with the reason, the box keeps its text.
            const QString sTyped = sOver.left(sOver.size() - 1);
            {
                DialogQueue dialogs;
                dialogs.ExpectMsgBox(plat::vbOK);
                SetTextOf(box, sTyped);
                QTest::keyClick(KeyTarget(box), sOver.back().toLatin1());
                ASSERT_EQ(dialogs.Shown().size(), 1u) << sWhere;
                EXPECT_EQ(dialogs.sLastPrompt(), sWhy) << sWhere;
                EXPECT_EQ(sTextOf(box), sTyped) << sWhere;
            }

            // Put there otherwise (by the program): Add says why and stores nothing, the
            // template included. A box whose own reaction refuses the text at once (a
            // Lights row too big to compute) puts its text back and says so; Add then has
            // nothing to refuse.
            if (found.bShown) {
                const QStringList before = Values(*rTemplate);
                const int iCount = store.rBldg().Count();
                const QByteArray file = FileBytes(program->rDataMgr().sJobFile());
                DialogQueue dialogs;
                dialogs.ExpectMsgBox(plat::vbOK);
                SetTextOf(box, sOver);
                if (dialogs.Shown().empty()) {
                    Brain().EV_AddCurrentObj();
                    ASSERT_EQ(dialogs.Shown().size(), 1u) << sWhere;
                    EXPECT_TRUE(dialogs.sLastPrompt().startsWith(sWhy))
                        << sWhere << ": " << dialogs.sLastPrompt().toStdString();
                    EXPECT_EQ(sTextOf(box), sOver) << sWhere;
                } else {
                    EXPECT_NE(sTextOf(box), sOver) << sWhere;
                }
                EXPECT_EQ(store.rBldg().Count(), iCount) << sWhere;
                EXPECT_EQ(Values(*rTemplate), before) << sWhere;
                EXPECT_EQ(FileBytes(program->rDataMgr().sJobFile()), file) << sWhere;
            }
            SetTextOf(box, sBefore);
        }
    });
    EXPECT_TRUE(unlimited.isEmpty())
        << "boxes without a limit: " << unlimited.join(QStringLiteral(", ")).toStdString();
    EXPECT_GT(iChecked, 0);
}

// The clipboard keys in every number box of every panel: copy changes nothing, cut
// empties, a paste takes only what the box would take typed and otherwise says why.
TEST_P(NumberBoxLimits, ClipboardKeysDoOnlyWhatTypingCould) {
    EachNumberBox(&clipboardkeys::ExpectClipboardKeys);
}

// The other roads into every number box of every panel: a command key (Esc, Ctrl, Alt or
// Super with a key, a function key) never touches the number; a drop and an input method's
// text go in only as a paste or a typed key could, a drop answered as a copy.
TEST_P(NumberBoxLimits, CommandKeysDropsAndInputMethodsDoOnlyWhatTypingCould) {
    EachNumberBox([](plat::Control& arBox, const std::string& asWhere) {
        clipboardkeys::ExpectOtherRoutes(arBox, asWhere);
    });
}

// Each box's limit is the range its slot holds, derived from how the slot keeps the number,
// never from the box: a limit past it lets Add stop on an overflow, one short of it refuses
// numbers the job could keep. A signed box takes a negative number typed.
TEST_P(NumberBoxLimits, EachLimitIsTheRangeItsSlotHolds) {
    const char* sProgram = NumberBoxLimits::sProgram();
    int iChecked = 0;
    EachPanel([&](int iType, const std::vector<FoundBox>& boxes, const std::shared_ptr<CItem>&) {
        for (const FoundBox& found : boxes) {
            plat::Control& box = *found.pBox;
            const std::string sWhere = NumberBoxLimits::sWhere(iType, box);
            const std::optional<EntryRange> range = EntryRule::Range(box);
            if (!range)
                continue; // named by the test above
            const SlotOfBox* pSlot = pSlotOf(sProgram, range->sName, box.Tag());
            if (!pSlot) {
                ADD_FAILURE() << sWhere << ": no slot known for \"" << range->sName.toStdString()
                              << "\"";
                continue;
            }
            ++iChecked;
            const auto [dMin, dMax] = Holds(*pSlot);
            const auto sHolds = [&] {
                return sWhere + ": the slot holds " + QString::number(dMin, 'f', 0).toStdString() +
                       " to " + QString::number(dMax, 'f', 0).toStdString() + ", the box takes " +
                       QString::number(range->dMin, 'f', 0).toStdString() + " to " +
                       QString::number(range->dMax, 'f', 0).toStdString();
            };
            EXPECT_EQ(range->dMax, dMax) << sHolds();
            EXPECT_EQ(range->dMin, dMin) << sHolds();
            const int iKind = box.HelpContextID();
            EXPECT_EQ(iKind == enInputSignedWhole || iKind == enInputSignedDecimal, pSlot->bSigned)
                << sWhere << " " << pSlot->sEntry;
            if (pSlot->bSigned) {
                const QString sBefore = sTextOf(box);
                DialogQueue dialogs;
                SetTextOf(box, QString());
                QTest::keyClicks(KeyTarget(box), QStringLiteral("-10"));
                EXPECT_EQ(sTextOf(box), QStringLiteral("-10")) << sWhere;
                EXPECT_TRUE(dialogs.Shown().empty())
                    << sWhere << ": " << dialogs.sLastPrompt().toStdString();
                SetTextOf(box, sBefore);
            }
        }
    });
    EXPECT_GT(iChecked, 0);
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, NumberBoxLimits, ::testing::Range<size_t>(0, 2),
                         &programpanels::sProgramOf);

} // namespace
