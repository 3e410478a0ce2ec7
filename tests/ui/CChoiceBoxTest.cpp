// Catalogue lists on screen: the platform's list and combo boxes seen through CChoiceBox,
// filled by the catalogues of both programs, and the guard that stops a catalogue from
// reaching a box its window has destroyed.

#include "ui/CChoiceBox.h"

#include "commercial/calc/catalogues/CResDuct.h"
#include "commercial/calc/catalogues/CResMisc.h"
#include "design/CInfDesignR.h"
#include "platform/core/Errors.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/ListBox.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

std::unique_ptr<plat::ComboBox> DropDown(const QString& asTag, bool abSorted = false) {
    auto combo = std::make_unique<plat::ComboBox>(QStringLiteral("cmb"), plat::vbComboDropdownList);
    combo->SetTag(asTag);
    combo->SetSorted(abSorted);
    return combo;
}

TEST(CChoiceBox, EntriesCarryTheirIdsAsItemDataInTheCombosOrder) {
    auto combo = DropDown(QStringLiteral("DuctPerc"));
    CChoiceBox list(*combo);
    CResDuct().LoadBox(list);
    ASSERT_EQ(combo->ListCount(), 11);
    EXPECT_EQ(combo->List(1), "100%");
    EXPECT_EQ(combo->ItemData(1), 100);
    EXPECT_EQ(combo->ListIndex(), -1); // filling selects nothing
    int clicks = 0;
    combo->Events().Click = [&](int) { ++clicks; };
    list.SetListIndex(3);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(combo->Text(), "80%");
    EXPECT_EQ(combo->ItemData(combo->ListIndex()), 80);
    EXPECT_EQ(list.iListIndex(), 3);
    EXPECT_EQ(list.iListCount(), 11);
}

TEST(CChoiceBox, SortedComboPlacesEachEntryInOrderWithItsId) {
    auto combo = DropDown(QStringLiteral("MiscItem"), true);
    CChoiceBox list(*combo);
    CResMisc cat;
    cat.LoadBox(list);
    ASSERT_EQ(combo->ListCount(), 45);
    EXPECT_EQ(combo->List(0), "");
    EXPECT_EQ(combo->ItemData(0), 0);
    for (int i = 1; i < 45; ++i) {
        EXPECT_LE(QString::compare(combo->List(i - 1), combo->List(i), Qt::CaseInsensitive), 0);
        EXPECT_EQ(combo->List(i), cat.sName(combo->ItemData(i)));
    }
}

TEST(CChoiceBox, InsertingAtAPositionGoesAheadOfWhatWasThere) {
    plat::ListBox box;
    box.SetTag(QStringLiteral("DuctInsul"));
    box.AddItem(QStringLiteral("kept"));
    CChoiceBox list(box);
    CResDuct().LoadBox(list);
    ASSERT_GE(box.ListCount(), 2);
    EXPECT_EQ(box.List(box.ListCount() - 1), "kept");
    EXPECT_EQ(box.ItemData(0), 0);
}

// The Design Conditions panel's two combos as its builder hands them to the catalogue.
struct DesignCombos {
    std::unique_ptr<plat::ComboBox> state = DropDown(QStringLiteral("BuiltInStateCmb"));
    std::unique_ptr<plat::ComboBox> city = DropDown(QStringLiteral("BuiltInCityCmb"));
    CChoiceBox stateList{*state};
    CChoiceBox cityList{*city};
    DesignPanelLists lists{&stateList, &cityList};
    CInfDesignR cat{lists};
};

TEST(CChoiceBox, DesignListsFollowTheStateCombo) {
    DesignCombos panel;
    panel.cat.LoadStates(panel.stateList);
    panel.state->Events().Click = [&](int) {
        panel.cat.LoadCities(static_cast<int16_t>(panel.state->ListIndex()));
        panel.city->SetListIndex(0);
    };
    panel.state->SetListIndex(15);
    EXPECT_EQ(panel.state->Text(), "Iowa");
    EXPECT_EQ(panel.city->Text(), "Ames");
    int16_t winter = -999, summer = -999, grains = -999, latitude = -999, range = -999;
    panel.cat.FetchDD(winter, summer, grains, latitude, range);
    CityDesignData expected;
    ASSERT_TRUE(panel.cat.bCityData(15, 0, expected));
    EXPECT_EQ((CityDesignData{winter, summer, grains, latitude, range}), expected);
}

// A window that unloads its controls destroys them: the catalogue then meets a typed fault,
// never a destroyed box.
TEST(CChoiceBox, ABoxDestroyedWithItsWindowIsAnObjectFault) {
    DesignCombos panel;
    EXPECT_TRUE(panel.cityList.bAlive());
    panel.city.reset();
    EXPECT_FALSE(panel.cityList.bAlive());
    EXPECT_THROW(panel.cat.LoadCities(4), plat::ObjectMissingError);
    int16_t value = 0;
    EXPECT_THROW(panel.cat.FetchDD(value, value, value, value, value), plat::ObjectMissingError);
    EXPECT_THROW(panel.cityList.AddItem(QStringLiteral("x"), 1), plat::ObjectMissingError);
    EXPECT_THROW((void)panel.cityList.sTag(), plat::ObjectMissingError);
    // The other list still works.
    panel.cat.LoadStates(panel.stateList);
    EXPECT_EQ(panel.state->ListCount(), 63);
}

} // namespace
