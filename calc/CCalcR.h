#pragma once
// The residential load calculation of one program run: it owns the residential
// construction catalogues, installs the per-component calculation and validation into
// the component model for its lifetime (CCalcSeat) and offers the whole-job operations that the
// controller forwards to: CalcBldgHLHG after every add, change, change all, delete, move,
// rotate and job load, then ErrorCheckBldg (except after move and rotate).
//
// Start-up creates one after the component model and before any job is loaded; it must
// not outlive the model. Validation findings go to the message sink once one is set
// (the message manager); without one they are kept only in the components' slots.

#include "calc/CBldgCalcR.h"
#include "calc/CChoiceSettings.h"
#include "calc/CDesignSourceR.h"
#include "calc/CDesignTD.h"
#include "calc/CInfCeilingR.h"
#include "calc/CInfDoorR.h"
#include "calc/CInfDuctR.h"
#include "calc/CInfFireplaceR.h"
#include "calc/CInfFloorR.h"
#include "calc/CInfGlassDoorR.h"
#include "calc/CInfInfiltR.h"
#include "calc/CInfSkylightR.h"
#include "calc/CInfWallR41.h"
#include "calc/CInfWindowR.h"
#include "calc/CItemCalcR.h"
#include "model/CCalcSeat.h"
#include "model/IBldgCalc.h"
#include "platform/core/TreeNodes.h"

#include <memory>
#include <optional>
#include <vector>

class CItem;
class CModel;
class IMsgSink;

class CCalcR : public IBldgCalc {
public:
    // arSink: where validation reports its findings (the message manager; CNoMsgSink
    // keeps them in the components' slots only).
    CCalcR(CModel& arModel, IMsgSink& arSink);
    ~CCalcR() override = default;
    CCalcR(const CCalcR&) = delete;
    CCalcR& operator=(const CCalcR&) = delete;

    // --- Whole-job operations (the controller's CalcBldgHLHG and ErrorCheckBldg)

    // Recomputes every load of the open job, its room, zone and duct sums, the twelve
    // load categories and the building totals. Does nothing while the job has no Design
    // Conditions. A sum or product beyond 32 bits throws plat::OverflowError; the loads
    // are then left partly computed (components past the overflow keep their earlier
    // numbers) and must not be shown: the caller undoes the change or reports the
    // results as not available.
    void CalcBldgHLHG() override { mBldgCalc.CalcBldgHLHG(); }
    // Validates every component of the job except the Design Conditions, Infiltration
    // and Job, and sets every node image.
    void ErrorCheckBldg() override { mBldgCalc.ErrorCheckBldg(); }
    // Zeroes every result (also used when a new job is started).
    void ClearBldgHLHG() override { mBldgCalc.ClearBldgHLHG(); }
    CBldgCalcR& rBldgCalc() { return mBldgCalc; }
    CItemCalcR& rItemCalc() { return mItemCalc; }

    IMsgSink& rMsgSink() const { return mrMsgSink; }

    CModel& rModel() const { return mrModel; }

    // --- The residential catalogues (program-wide objects)
    CInfCeilingR& rCeilings() { return mCeilings; }
    CInfDoorR& rDoors() { return mDoors; }
    CInfDuctR& rDucts() { return mDucts; }
    CInfFireplaceR& rFireplaces() { return mFireplaces; }
    CInfFloorR& rFloors() { return mFloors; }
    CInfGlassDoorR& rGlassDoors() { return mGlassDoors; }
    CInfInfiltR& rInfilt() { return mInfilt; }
    CInfSkylightR& rSkylights() { return mSkylights; }
    CInfWallR41& rWalls() { return mWalls; }
    CInfWindowR& rWindows() { return mWindows; }

    // --- Geometry shared by one calculation

    // The building volume and floor area. Within a calculation (between BeginPass and
    // EndPass) each is computed once, since nothing a calculation does changes them;
    // otherwise at every call.
    int32_t lVolBldg();
    float fFloorArea();
    void BeginPass();
    void EndPass();
    // The component of a tree node (its key is the component's id); within a calculation
    // from a table made once at its start, otherwise from the building store. Throws
    // plat::ObjectMissingError when the store has no component for the node.
    CItem& rItemOfNode(const plat::TreeNode& arNode) const {
        if (mbInPass) {
            const auto i = static_cast<size_t>(arNode.Index());
            if (i < mPassItems.size() && mPassItems[i])
                return *mPassItems[i];
        }
        return rItemOfNodeInStore(arNode);
    }
    // The tree node of a component (CItem::rMyNode); within a calculation without a
    // search for the component being computed.
    plat::TreeNode& rNodeOf(const CItem& arItem) const {
        if (mpCurrent && mpCurrent->pItem == &arItem && mpCurrent->pNode) [[likely]]
            return *mpCurrent->pNode;
        return rNodeOfInStore(arItem);
    }
    // The components of the store, in store order, with their tree nodes (nullptr for a
    // component outside the tree), as taken at the start of the calculation.
    struct PassEntry {
        CItem* pItem;
        plat::TreeNode* pNode;
    };
    const std::vector<PassEntry>& PassEntries() const { return mPassEntries; }
    // The component the calculation is computing, so rNodeOf finds its node at once.
    void SetCurrent(const PassEntry* apEntry) { mpCurrent = apEntry; }
    // The differences of the job's design conditions (none without them); taken once
    // per calculation.
    std::optional<CDesignTD> DesignTD() const;
    // The same within a calculation, without a copy; nullptr outside one (or while the
    // job has no design conditions).
    const CDesignTD* pPassDesign() const {
        return mbInPass && mPassDesign ? &*mPassDesign : nullptr;
    }

private:
    CItem& rItemOfNodeInStore(const plat::TreeNode& arNode) const;
    plat::TreeNode& rNodeOfInStore(const CItem& arItem) const;

    CModel& mrModel;
    IMsgSink& mrMsgSink;
    CDesignSourceR mDesign;
    CInfCeilingR mCeilings;
    CInfDoorR mDoors;
    CInfDuctR mDucts;
    CInfFireplaceR mFireplaces;
    CInfFloorR mFloors;
    CInfWindowR mWindows;
    CInfGlassDoorR mGlassDoors;
    CInfInfiltR mInfilt;
    CInfSkylightR mSkylights;
    CInfWallR41 mWalls;
    CItemCalcR mItemCalc;
    CBldgCalcR mBldgCalc;
    // The component calculation's seat on the model, for this object's lifetime.
    CCalcSeat mSeat;

    bool mbInPass = false;
    std::optional<int32_t> mlPassVolume;
    std::optional<float> mfPassFloorArea;
    std::optional<CDesignTD> mPassDesign;
    // For the duration of one calculation: the components by their node's position in
    // the tree's collection (the store's keyed lookup folds the key's case at every call,
    // which dominated the calculation), and the store's components with their nodes.
    std::vector<CItem*> mPassItems;
    std::vector<PassEntry> mPassEntries;
    const PassEntry* mpCurrent = nullptr;
};
