#pragma once
// One component of the job tree (the job, its design conditions, infiltration, zones,
// rooms and what they hold) or the template ("default object") of a component type that
// the screen shows while a new component is entered. It carries its type, its id, four
// value arrays sized by its type, its validation state, its record number in the job
// file and, for the area types, an area record. Its node in the main window's tree has
// the id as key and the type code as tag.
//
// Loads and validation are reached through CModel's IItemCalc; the per-type rules that
// differ between the programs through CModel's CItemRules.

#include "model/CAreaInfo.h"
#include "model/CorruptJobError.h"
#include "platform/core/TreeNodeLink.h"

#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <optional>
#include <QString>
#include <vector>

class CModel;

class CItem {
public:
    // Makes a component of the type. An empty asLUID gives it a new id (CLUID); any other
    // text means the id comes from a stored record, so sLUID stays empty until then.
    // A type outside the per-type tables throws CorruptJobError.
    CItem(CModel& arModel, int32_t aiType, const QString& asLUID);
    CItem(const CItem&) = delete;
    CItem& operator=(const CItem&) = delete;

    // A new component of the same type with a new id and copies of every array element
    // (decimals as stored) and of the area record; not a template, no record number, no
    // findings, no tree node.
    std::shared_ptr<CItem> rCopyConstructor() const;

    CModel& rModel() const { return mrModel; }

    bool bIsDefault() const { return mbIsDefault; }
    // Only the record readers set it, when they fill a template.
    void SetbIsDefault(bool abRHS) { mbIsDefault = abRHS; }
    int32_t iType() const { return miType; }
    const QString& sLUID() const { return msLUID; }
    // Only the record readers set it (or "DefaultObj" for a template).
    void SetsLUID(const QString& asRHS) {
        msLUID = asRHS;
        mMyNode.Reset();
    }

    // One element of a value array; an index outside the array throws
    // plat::SubscriptError and changes nothing.
    // (The number arrays are read on every calculation of every component, so their
    // accessors are inline and the error path out of the way.)
    const QString& sProps(int16_t aiIndex) const;
    void SetsProps(int16_t aiIndex, const QString& asRHS);
    int32_t iProps(int16_t aiIndex) const {
        return static_cast<int32_t>(mpNumbers[checked(miIProps, aiIndex, "iProps")]);
    }
    void SetiProps(int16_t aiIndex, int32_t aiRHS) {
        mpNumbers[checked(miIProps, aiIndex, "iProps")] = static_cast<uint32_t>(aiRHS);
    }
    // Reading through fVal lets the calculation refresh derived values first (the
    // infiltration air changes); fValStored reads the element as stored.
    float fVal(int16_t aiIndex);
    float fValStored(int16_t aiIndex) const {
        return std::bit_cast<float>(pFVal()[checked(miFVal, aiIndex, "fVal")]);
    }
    void SetfVal(int16_t aiIndex, float afRHS) {
        pFVal()[checked(miFVal, aiIndex, "fVal")] = std::bit_cast<uint32_t>(afRHS);
    }
    int32_t lVal(int16_t aiIndex) const {
        return static_cast<int32_t>(pLVal()[checked(miLVal, aiIndex, "lVal")]);
    }
    void SetlVal(int16_t aiIndex, int32_t alRHS) {
        pLVal()[checked(miLVal, aiIndex, "lVal")] = static_cast<uint32_t>(alRHS);
    }

    // Number of elements of each array (upper index + 1).
    int16_t iSPropsCount() const { return static_cast<int16_t>(masProps.size()); }
    int16_t iIPropsCount() const { return miIProps; }
    int16_t iFValCount() const { return miFVal; }
    int16_t iLValCount() const { return miLVal; }

    // Validation state: three slots, each 0 nothing, 1 error, 2 warning.
    uint8_t yErrorState(int aiSlot) const {
        return mayErrorState[checked(mayErrorState, aiSlot, "yErrorState")];
    }
    void SetyErrorState(int aiSlot, uint8_t ayRHS) {
        mayErrorState[checked(mayErrorState, aiSlot, "yErrorState")] = ayRHS;
    }
    // True when a slot holds an error; warnings do not count.
    bool bHasError() const;

    int16_t iRecordNumber() const { return miRecordNumber; }
    void SetiRecordNumber(int16_t aiRHS) { miRecordNumber = aiRHS; }

    // The area record, or nullptr for a type without one.
    CAreaInfo* rAreaInfo() const { return mrAreaInfo ? &*mrAreaInfo : nullptr; }

    // The item's node in the main window's tree (key = sLUID). An item without a node
    // (a template, a component not yet in the tree) throws plat::ElementNotFoundError.
    plat::TreeNode& rMyNode() const;
    // The same, nullptr when the item has no node. Both remember the node found until
    // the tree removes it or gives it another key, so no walk over the job searches a key.
    plat::TreeNode* pMyNode() const;
    // Remembers the node just made for the item (its key is the item's id), so that the
    // first look for it searches nothing.
    void HoldMyNode(plat::TreeNode& arNode) const { mMyNode.Set(&arNode); }
    // The component of the parent node, or no object when the store has none under its
    // key; the Job, whose node has no parent, throws plat::ObjectMissingError.
    std::shared_ptr<CItem> rMyParent() const;

    // Compass text of the direction code: "SW", "S", "SE", "W", "H", "E", "NW", "N",
    // "NE" for 1 to 9, "" otherwise (also for a type without a direction). The slot is
    // the item rules' (residential: iProps(3) for a Wall, iProps(4) for the others).
    QString sDir() const;
    // Design conditions: "Low", "Medium", "High" for iProps(7) 1 to 3, "" otherwise.
    QString sDailyRange() const;

    // The entries of the item's own type in the per-type tables; writing through any
    // item changes the entry for every item of the type.
    QString CWsItemTabCaption() const;
    bool CWbLoaded() const;
    void SetCWbLoaded(bool abRHS);
    bool CWbNeedsRedraw() const;
    void SetCWbNeedsRedraw(bool abRHS);
    bool CWbSingle() const;

    // Makes the template of the item's type follow this component (CItemRules).
    void UpdateDefaultObjToMe() const;

    // Through the installed IItemCalc; without one they throw plat::ObjectMissingError.
    void CalcHLHG();
    void ErrorCheck();
    float fMyNetArea();

    // Throws plat::SubscriptError for an index outside an array.
    [[noreturn, gnu::cold, gnu::noinline]] static void ThrowSubscript(const char* asName,
                                                                      int aiIndex);

private:
    template <class V> static size_t checked(const V& aArray, int aiIndex, const char* asName) {
        if (static_cast<unsigned>(aiIndex) >= aArray.size()) [[unlikely]]
            ThrowSubscript(asName, aiIndex);
        return static_cast<size_t>(aiIndex);
    }
    static size_t checked(int16_t aiCount, int aiIndex, const char* asName) {
        if (static_cast<unsigned>(aiIndex) >= static_cast<unsigned>(aiCount)) [[unlikely]]
            ThrowSubscript(asName, aiIndex);
        return static_cast<size_t>(aiIndex);
    }
    uint32_t* pLVal() const { return mpNumbers.get() + miIProps; }
    uint32_t* pFVal() const { return mpNumbers.get() + miIProps + miLVal; }

    CModel& mrModel;
    int32_t miType = 0;
    bool mbIsDefault = false;
    QString msLUID;
    std::vector<QString> masProps;
    // The whole numbers, the loads and the decimals (as their bits) in one block, in that
    // order: one heap block instead of three per component, read together by a pass.
    std::unique_ptr<uint32_t[]> mpNumbers;
    int16_t miIProps = 0;
    int16_t miLVal = 0;
    int16_t miFVal = 0;
    std::array<uint8_t, 3> mayErrorState{};
    int16_t miRecordNumber = 0;
    // Kept in the item (no heap block of its own); a const item hands it out as before.
    mutable std::optional<CAreaInfo> mrAreaInfo;
    bool mbInReadRule = false; // inside IItemCalc::BeforeFValRead
    // The node last found under msLUID; the tree clears the link when the node goes or
    // takes another key.
    mutable plat::TreeNodeLink mMyNode;
};
