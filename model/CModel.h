#pragma once
// The component model of one program run: the per-type tables, the type conversions and
// the building store, created in start-up order (tables first, so no component exists
// before them), and the services the model reaches above itself: the main window's
// component tree and the settings, given when it is made, and the load calculation, which
// takes its seat on the model when it is made (CCalcSeat). The program's
// item rules come with it when it is made. The application object owns it; every component holds a
// reference to it.

#include "model/CClassWides.h"
#include "model/CDomainConvert.h"
#include "model/CItemRules.h"
#include "model/Edition.h"

#include <functional>
#include <memory>
#include <QString>

class CAppWide;
class CBatchPrompts;
class CItem;
class CLUID;
class IAppSettings;
class IHostPrompts;
class IEngineKit;
class IItemCalc;
namespace plat {
class TreeNodes;
}

class CModel {
public:
    // Makes the building store; the commercial program passes a maker of its own store.
    using StoreMaker = std::function<std::unique_ptr<CAppWide>(CModel&)>;

    // What the model of a program with settings uses from its first moment, made before it.
    struct Services {
        // The settings, which keep the id generator's blocks.
        IAppSettings& rSettings;
        // The notices, questions and busy state of the program that runs the model; null:
        // the batch program's (CBatchPrompts).
        IHostPrompts* pPrompts = nullptr;
        // The component tree (the program's, which its main window shows); null: none.
        plat::TreeNodes* pTree = nullptr;
    };

    // Runs CClassWides::InitClassWides, then makes the store and the type conversions.
    // Without services the model has no settings (rSettings throws) and answers with the
    // batch program's prompts. Without item rules it keeps the shared ones (CItemRules).
    explicit CModel(const Edition& aEdition, const StoreMaker& aMakeStore = {},
                    std::unique_ptr<CItemRules> apRules = {});
    CModel(const Edition& aEdition, Services aServices, const StoreMaker& aMakeStore = {},
           std::unique_ptr<CItemRules> apRules = {});
    // The model of a program's engine: its Edition, store and item rules.
    CModel(const IEngineKit& arEngine, Services aServices);
    ~CModel();
    CModel(const CModel&) = delete;
    CModel& operator=(const CModel&) = delete;

    const Edition& rEdition() const { return mEdition; }
    const EditionTypeCodes& rCodes() const { return mEdition.codes; }
    CClassWides& rClassWides() { return mClassWides; }
    const CClassWides& rClassWides() const { return mClassWides; }
    CDomainConvert& rDomainConvert() { return *mrDomainConvert; }
    CAppWide& rAppWide() const { return *mrAppWide; }

    // A new component of the type (see CItem's constructor).
    std::shared_ptr<CItem> rNewItem(int32_t aiType, const QString& asLUID = QString());

    // The component tree; throws plat::ObjectMissingError for a model made without one.
    plat::TreeNodes& rTree() const {
        if (!mpTree) [[unlikely]]
            ThrowMissing("The component tree is not there");
        return *mpTree;
    }
    // The same, nullptr for a model made without one.
    plat::TreeNodes* pTree() const { return mpTree; }
    bool bHasTree() const { return mpTree != nullptr; }

    // The settings; throws plat::ObjectMissingError for a model made without them.
    IAppSettings& rSettings() const;

    // A new component id from the run's id generator (CLUID over the settings), which
    // reserves ids in blocks.
    QString sNewLUID();
    // The generator gives up the ids it holds in memory; the next id reads the store
    // again (after the store's id section was cleared, it starts a new prefix).
    void ForgetLUIDs();

    // The load calculation and validation; nullptr while no calculation holds its seat
    // (CCalcSeat).
    IItemCalc* pItemCalc() const { return mpItemCalc; }
    // The same, throwing plat::ObjectMissingError when none is installed.
    IItemCalc& rItemCalc() const {
        if (!mpItemCalc) [[unlikely]]
            ThrowMissing("No load calculation is installed");
        return *mpItemCalc;
    }

    // The notices, questions and busy state of the program that runs the model (the batch
    // program's, CBatchPrompts, unless the model was made with others).
    IHostPrompts& rPrompts() const { return *mpPrompts; }

    // The per-type item rules the model was made with.
    const CItemRules& rItemRules() const { return *mrItemRules; }

private:
    friend class CCalcSeat;

    // Throws plat::ObjectMissingError with the text (the accessors above are read for
    // every component of every calculation, so their error path stays out of line).
    [[noreturn, gnu::cold, gnu::noinline]] static void ThrowMissing(const char* asWhat);

    Edition mEdition;
    CClassWides mClassWides;
    std::unique_ptr<CItemRules> mrItemRules;
    std::unique_ptr<CAppWide> mrAppWide;
    std::unique_ptr<CDomainConvert> mrDomainConvert;
    plat::TreeNodes* mpTree = nullptr;
    IAppSettings* mpSettings = nullptr;
    std::unique_ptr<CLUID> mrLUID;
    IItemCalc* mpItemCalc = nullptr;
    std::unique_ptr<CBatchPrompts> mrBatchPrompts;
    IHostPrompts* mpPrompts;
};
