// The model knows no program: another program's tables, item rules and store plug in
// through the Edition, CItemRules and CModel's store maker.

#include "model/CAppWide.h"
#include "model/CClassWides.h"
#include "model/CDomainConvert.h"
#include "model/CItemRules.h"
#include "model/CModel.h"
#include "ModelFixture.h"
#include "support/HeadlessSettings.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// Three types numbered from 0, one spare entry, like the commercial program.
Edition SmallEdition() {
    // Four table rows for three types. Row 3 stays default-built, so its key is empty, and index 4
    // lies past the table.
    Edition e;
    e.sAppName = "SmallEditionApp";
    e.iFirstType = 0;
    e.iLastType = 2;
    e.codes.iCeiling = 0;
    e.codes.iJob = 1;
    e.codes.iWall = 2;
    e.asTypeKeys = {"Ceiling", "Job", "Wall"};
    e.aTypeRows.resize(4);
    e.aTypeRows[0] = EditionTypeRow{"Ceiling", false, 1, 7, 4, 3, 0, true};
    e.aTypeRows[1] = EditionTypeRow{"Job", true, 10, 0, 0, 6, 0, false};
    e.aTypeRows[2] = EditionTypeRow{"Wall", false, 2, 4, 5, 3, 0, true};
    // Order position 1 maps to type 2, the Wall, as enOrderToType checks below.
    e.aiTypeOrder = {1, 2, 0, 0};
    e.asResultNames = {"Walls", "Ceilings"};
    return e;
}

// Every type reads its direction from prop slot 3, so setting slot 3 to 8 on the ceiling gives
// "N".
class AllDirectionsInSlot3 : public CItemRules {
public:
    using CItemRules::CItemRules;
    int16_t iDirectionIndex(int32_t) const override { return 3; }
};

// Template keys become the type number followed by "K", so type 2 is stored and found under "2K".
class TypeFirstKeys : public CAppWide {
public:
    using CAppWide::CAppWide;
    QString sDefaultObjKey(int32_t aiType) const override { return QString::number(aiType) + "K"; }
};

TEST(OtherEdition, TablesItemsRulesAndStoreFollowTheProgram) {
    HeadlessSettings settings("SmallEditionApp");
    const Edition edition = SmallEdition();
    // The store maker is called with the model under construction and returns the subclass. The
    // rules object is handed over with the same edition.
    CModel model(
        edition, CModel::Services{.rSettings = settings},
        [](CModel& m) { return std::make_unique<TypeFirstKeys>(m); },
        std::make_unique<AllDirectionsInSlot3>(edition));

    const CClassWides& cw = model.rClassWides();
    EXPECT_EQ(cw.iTableSize(), 4);
    EXPECT_EQ(cw.CWsTypeKey(2), QString("Wall"));
    EXPECT_TRUE(cw.CWsTypeKey(3).isEmpty());
    // Index 4 lies past the four table rows, so the lookup throws instead of reading past the end.
    EXPECT_THROW(cw.CWbSingle(4), plat::SubscriptError);
    EXPECT_EQ(cw.ResultsTable.size(), 2u);
    EXPECT_EQ(model.rDomainConvert().enOrderToType(1), 2);
    EXPECT_EQ(model.rDomainConvert().TypeToKey(0), QString("Ceiling"));
    EXPECT_TRUE(model.rDomainConvert().TypeToKey(3).isEmpty());

    auto ceiling = model.rNewItem(0);
    EXPECT_NE(ceiling->rAreaInfo(), nullptr);
    EXPECT_EQ(ceiling->iIPropsCount(), 7);
    ceiling->SetiProps(3, 8);
    EXPECT_EQ(ceiling->sDir(), QString("N"));
    EXPECT_EQ(model.rNewItem(1)->iLValCount(), 6);
    // Type 4 is beyond iLastType, so building it is refused as a damaged job.
    EXPECT_THROW(model.rNewItem(4, "empty"), CorruptJobError);

    auto job = model.rNewItem(1);
    model.rAppWide().AddToBldg(job);
    // Adding the Job type to the building makes it the building item.
    EXPECT_EQ(model.rAppWide().rBuildingItem(), job);
    auto wallTemplate = model.rNewItem(2, "empty");
    model.rAppWide().rDefaultObjs().Add(wallTemplate, model.rAppWide().sDefaultObjKey(2));
    EXPECT_EQ(model.rAppWide().rDefaultObjs().Item("2K"), wallTemplate);
    // rDefaultObj finds the template through the overridden key, so the override reaches lookups
    // made inside CAppWide.
    EXPECT_EQ(model.rAppWide().rDefaultObj(2), wallTemplate);
}

} // namespace
