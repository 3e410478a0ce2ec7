#pragma once
// The building store: one program-wide object that owns every component of the open job
// (keyed by id, in order of addition, which for a loaded job is the order of its file
// records), the template of each component type, the job's Design Conditions and
// Infiltration components found at once, and small operations that many parts share:
// minimum and maximum, reading a number from an entry box, the direction groups of the
// glass tables, the single-instance test of the item buttons, BTUH to tons, the airflow
// shares of rooms and zones, the suggested equipment airflow, word capitalisation and a
// tokenizer. The commercial program derives its own store for what differs there.

#include "model/CCollection.h"
#include "model/CItem.h"
#include "model/IItemLookup.h"

#include <cstdint>
#include <memory>
#include <QString>

class CModel;

class CAppWide : public IItemLookup {
public:
    using rItem = std::shared_ptr<CItem>;

    explicit CAppWide(CModel& arModel);
    ~CAppWide() override;
    CAppWide(const CAppWide&) = delete;
    CAppWide& operator=(const CAppWide&) = delete;

    // --- Store and lookup

    CCollection<CItem>& rBldg() { return mBldg; }
    const CCollection<CItem>& rBldg() const { return mBldg; }
    CCollection<CItem>& rDefaultObjs() { return mDefaultObjs; }
    const CCollection<CItem>& rDefaultObjs() const { return mDefaultObjs; }

    // The key of a type's template in rDefaultObjs: "K" and the type code (K1 .. K16).
    virtual QString sDefaultObjKey(int32_t aiType) const;
    // The template of a type, or no object.
    rItem rDefaultObj(int32_t aiType) const;

    const QString& sBuildingLUID() const { return msBuildingLUID; }
    void SetsBuildingLUID(const QString& asRHS) { msBuildingLUID = asRHS; }
    // The Job component, or no object when no job is open.
    rItem rBuildingItem() const { return mBldg.Item(msBuildingLUID); }
    // The component with that id (a tree node's key), or no object.
    rItem rGetItemByKey(const QString& asKey) const { return mBldg.Item(asKey); }
    CItem* pItemByKey(const QString& asKey) const override { return rGetItemByKey(asKey).get(); }

    // Adds a component; the Design Conditions and Infiltration become the cached ones
    // and the Job sets sBuildingLUID, even when the id is already stored (the store then
    // keeps what it has).
    virtual void AddToBldg(const rItem& arItem);
    // Room for alCount components in all, before a job's components are added at once.
    void ReserveBldg(int32_t alCount) { mBldg.Reserve(alCount); }
    // Removes a component (a missing id is ignored), releasing the cache of its type.
    virtual void RemoveFromBldg(const CItem& arItem);
    // Empties the store for a new job; the templates stay.
    virtual void ClearBldg();

    // Hand out the cached Design Conditions or Infiltration component (no object when
    // the job has none) and tell whether there is one.
    bool bGetDesign(rItem& arItemBkt) const;
    bool bGetInfilt(rItem& arItemBkt) const;

    // --- Shared operations

    static int32_t lMax(int32_t a, int32_t b) { return a > b ? a : b; }
    static int32_t lMin(int32_t a, int32_t b) { return a < b ? a : b; }
    static float fMax(float a, float b) { return a > b ? a : b; }
    static float fMin(float a, float b) { return a < b ? a : b; }

    // The number in an entry box's text: "" or a single blank give 0, anything else is
    // read by plat::fCsng (text that is no number gives 0).
    static void ExtractSingle(const QString& asText, float& afValueBkt);
    // The same for any control with a Text() (an entry box).
    template <class TBox>
    requires requires(const TBox& b) {
        { b.Text() } -> std::convertible_to<QString>;
    }
    static void ExtractSingle(const TBox& arTxtBox, float& afValueBkt) {
        ExtractSingle(QString(arTxtBox.Text()), afValueBkt);
    }

    // Direction group of the glass cooling tables for a direction code:
    // N and H 1, NE and NW 2, E and W 3, SE and SW 4, S 5; any other code 1.
    static uint8_t yDirectionID(uint8_t ayDir);

    // True when the type may exist only once and that one already exists where the user
    // is working: Design Conditions and Infiltration when the job has them, the Job
    // always, a type single under an owner (EditionTypeRow::iSingleUnder) when the
    // selected node is such an owner with such a child (false with no selected node). A
    // type outside the tables throws plat::SubscriptError.
    bool bIsOneOfAndIsDone(int32_t aiType) const;

    // Tons of cooling to the nearest half ton (a remainder above 3000 BTUH adds a half,
    // above 9000 a whole ton). More than 32767 whole tons throws plat::OverflowError.
    static float fBTUHToTons(int32_t alBTUH);
    // The same as text with " tons" appended ("2.5 tons").
    static QString sBTUHToTons(int32_t alBTUH);

    // Suggested equipment airflow: 400 CFM per ton of the building's total gain.
    int32_t iCFMGuess() const;

    // Each word capitalised, words joined by single blanks; asTextBkt itself is trimmed.
    QString sFirstLetterCap(QString& asTextBkt);
    // Tokenizer with a remainder kept in the store between calls: a non-empty source
    // starts a new text; each call hands out the text up to the next delimiter (exact,
    // case-sensitive) and returns false once nothing remains (the token unchanged).
    bool bGetToken(const QString& asSource, const QString& asDelim, QString& asTokenBkt);

protected:
    CModel& rModel() const { return mrModel; }

private:
    CModel& mrModel;
    CCollection<CItem> mBldg;
    CCollection<CItem> mDefaultObjs;
    QString msBuildingLUID;
    rItem mrDesign;
    rItem mrInfilt;
    QString msTokenRest;
};
