/*
 * Builds the model's parts in a fixed order and gives out component ids from a generator that is
 * made on first use. The delegating constructors layer the settings, tree and prompts over a model
 * whose tables, item rules, store and type conversions already stand. The settings are looked up
 * only when the first id is asked for.
 */
#include "model/CModel.h"

#include "model/CAppWide.h"
#include "model/CBatchPrompts.h"
#include "model/CItem.h"
#include "model/CItemRules.h"
#include "model/CLUID.h"
#include "model/IEngineKit.h"
#include "platform/core/Errors.h"

CModel::CModel(const Edition& aEdition, const StoreMaker& aMakeStore,
               std::unique_ptr<CItemRules> apRules)
    : mEdition(aEdition), mrBatchPrompts(std::make_unique<CBatchPrompts>()),
      mpPrompts(mrBatchPrompts.get()) {
    // The store maker receives *this, so the class-wide tables are filled before any store can be
    // made.
    mClassWides.InitClassWides(mEdition);
    mrItemRules = apRules ? std::move(apRules) : std::make_unique<CItemRules>(mEdition);
    // An empty StoreMaker gives the default CAppWide.
    mrAppWide = aMakeStore ? aMakeStore(*this) : std::make_unique<CAppWide>(*this);
    mrDomainConvert = std::make_unique<CDomainConvert>(mEdition);
}

CModel::CModel(const Edition& aEdition, Services aServices, const StoreMaker& aMakeStore,
               std::unique_ptr<CItemRules> apRules)
    : CModel(aEdition, aMakeStore, std::move(apRules)) {
    // This runs after the delegated constructor has finished, so the store maker above still sees
    // mpSettings and mpTree as null.
    mpSettings = &aServices.rSettings;
    mpTree = aServices.pTree;
    if (aServices.pPrompts)
        mpPrompts = aServices.pPrompts;
}

CModel::CModel(const IEngineKit& arEngine, Services aServices)
    : CModel(arEngine.rEdition(), aServices, arEngine.StoreMaker(), arEngine.MakeItemRules()) {}

// Members go in reverse order of declaration, so without this reset mrBatchPrompts, mrLUID and
// mrDomainConvert would be destroyed while the store still stands.
CModel::~CModel() {
    // The store's components refer back to this model: let them go first.
    mrAppWide.reset();
}

std::shared_ptr<CItem> CModel::rNewItem(int32_t aiType, const QString& asLUID) {
    return std::make_shared<CItem>(*this, aiType, asLUID);
}

void CModel::ThrowMissing(const char* asWhat) {
    throw plat::ObjectMissingError(QString::fromLatin1(asWhat));
}

IAppSettings& CModel::rSettings() const {
    if (!mpSettings)
        throw plat::ObjectMissingError(QStringLiteral("The settings are not there"));
    return *mpSettings;
}

QString CModel::sNewLUID() {
    // If rSettings throws, mrLUID stays null and the next call tries again.
    if (!mrLUID)
        mrLUID = std::make_unique<CLUID>(rSettings());
    return mrLUID->sLUID();
}

void CModel::ForgetLUIDs() {
    // Before the first id there is no generator yet, and the generator made later reads the store
    // anyway, so nothing is to be done.
    if (mrLUID)
        mrLUID->Forget();
}
