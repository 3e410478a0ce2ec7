#pragma once
// The commercial load calculation of one program run: it owns the eleven commercial
// catalogues, installs the component calculation (CItemCalcC, with one load family per
// type) into the component model, and offers the whole-job operations that the controller
// and the job loader (CJobHost) forward to: CalcBldgHLHG after every add, change, change
// all, delete, rotation and job load, and ClearBldgHLHG when a new job starts.
//
// Start-up makes one after the component model, whose store must be the commercial one
// (CAppWideC::Maker()); it must not outlive the model. The families read what they share
// through it: the catalogues, the job's design values (CCalcInputsC), and the tree
// lookups. Within one building calculation (between BeginPass and EndPass) those are
// taken once: the design values, the building weight, and a table of the components by
// tree node, so no lookup searches the tree or the store per component.

#include "commercial/calc/CAppWideC.h"
#include "commercial/calc/catalogues/CResCeiling.h"
#include "commercial/calc/catalogues/CResDoor.h"
#include "commercial/calc/catalogues/CResDuct.h"
#include "commercial/calc/catalogues/CResFloor.h"
#include "commercial/calc/catalogues/CResInfilt.h"
#include "commercial/calc/catalogues/CResMisc.h"
#include "commercial/calc/catalogues/CResPartition.h"
#include "commercial/calc/catalogues/CResPeople.h"
#include "commercial/calc/catalogues/CResSkylight.h"
#include "commercial/calc/catalogues/CResWall.h"
#include "commercial/calc/catalogues/CResWindow.h"
#include "commercial/calc/CBldgCalcC.h"
#include "commercial/calc/CCalcInputsC.h"
#include "commercial/calc/CItemCalcC.h"
#include "model/CCalcSeat.h"
#include "model/CItem.h"
#include "model/CModel.h"
#include "model/IBldgCalc.h"
#include "platform/core/TreeNodes.h"

#include <cstdint>
#include <optional>
#include <vector>

class CJobHost;
class IMsgSink;

class CCalcC : public IBldgCalc {
public:
    // arSink: where the findings of the net-area conditions (and the validation rules)
    // go (the message manager; CNoMsgSink keeps them in the components' slots only).
    // arHost: what gives a node its ordinary image when a check finds nothing (the
    // controller; tools and tests give a host with the engine kit's placement). The sizer is
    // the run-time UI's list height rule for the skylight angle list (none headless).
    // Throws plat::ObjectMissingError when the model's store is not the commercial one.
    CCalcC(CModel& arModel, IMsgSink& arSink, CJobHost& arHost,
           CResSkylight::ListSizer aSkylightSizer = {});
    ~CCalcC() override = default;
    CCalcC(const CCalcC&) = delete;
    CCalcC& operator=(const CCalcC&) = delete;

    // --- Whole-job operations

    // Recomputes every component's loads, the 14 rows of the results table and the Job's
    // totals; does nothing while the job lacks its Design Conditions or Time of Peak Load.
    // A load or sum beyond 32 bits throws plat::OverflowError; the next run starts clean.
    void CalcBldgHLHG() override { mBldgCalc.CalcBldgHLHG(); }
    // Zeroes the results table and the Job's totals (a job without a Job keeps none).
    void ClearBldgHLHG() override { mBldgCalc.ClearBldgHLHG(); }
    // Checks every component (CValidationC) and refreshes its node image; runs after
    // CalcBldgHLHG whether or not that could calculate.
    void ErrorCheckBldg() override;

    CJobHost& rJobHost() const { return mrJobHost; }
    IMsgSink& rMsgSink() const { return mrMsgSink; }

    CModel& rModel() const { return mrModel; }
    CAppWideC& rStore() const { return mrStore; }
    CItemCalcC& rItemCalc() { return mItemCalc; }
    CBldgCalcC& rBldgCalc() { return mBldgCalc; }

    // --- The commercial catalogues (program-wide objects)
    CResCeiling& rCeilings() { return mCeilings; }
    CResDoor& rDoors() { return mDoors; }
    CResDuct& rDucts() { return mDucts; }
    CResFloor& rFloors() { return mFloors; }
    CResInfilt& rInfilt() { return mInfilt; }
    CResMisc& rMisc() { return mMisc; }
    CResPartition& rPartitions() { return mPartitions; }
    CResPeople& rPeople() { return mPeople; }
    CResSkylight& rSkylights() { return mSkylights; }
    CResWall& rWalls() { return mWalls; }
    CResWindow& rWindows() { return mWindows; }

    // --- What the families share

    // The job's design values, hour code and building weight: within a building
    // calculation those taken at its start, otherwise taken now. None while the job lacks
    // its Design Conditions or Time of Peak Load.
    std::optional<CCalcInputsC> Inputs() const;
    // Those of the building calculation under way, without a copy; nullptr outside one.
    const CCalcInputsC* pPassInputs() const {
        return mbInPass && mPassInputs ? &*mPassInputs : nullptr;
    }
    // The design values of a Design Conditions component with an hour code (no Time of
    // Peak Load: CDesignTDC::kNoPeakHour) and a weight letter.
    static CCalcInputsC InputsOf(const CItem& arDesign, int32_t alPeakHour,
                                 const QString& asWeight);

    // The component of a tree node, or nullptr when the store has none under its key.
    // (Every component of a pass asks these, so the pass's answers are inline.)
    CItem* pItemOfNode(const plat::TreeNode& arNode) const {
        if (mbInPass) {
            const auto i = static_cast<size_t>(arNode.Index());
            return i < mPassItems.size() ? mPassItems[i] : nullptr;
        }
        return pStoreItemOfNode(arNode);
    }
    // The component's tree node, or nullptr when it has none (a template, a component not
    // in the tree, or no tree installed).
    plat::TreeNode* pNodeOf(const CItem& arItem) const {
        if (mpCurrent && mpCurrent->pItem == &arItem)
            return mpCurrent->pNode;
        if (!mrModel.bHasTree() || arItem.bIsDefault())
            return nullptr;
        return arItem.pMyNode();
    }
    // The component of the parent of the component's node, or nullptr when there is none.
    CItem* pParentItem(const CItem& arItem) const {
        const plat::TreeNode* pNode = pNodeOf(arItem);
        const plat::TreeNode* pParent = pNode ? pNode->Parent() : nullptr;
        return pParent ? pItemOfNode(*pParent) : nullptr;
    }
    // The fresh air of every People/Vent component (CAppWideC::lGetVentCFM): within a
    // building calculation as summed at its start.
    int32_t lVentCFM() const;
    // The direction (enDirection) of the Wall whose node is the parent of the component's
    // node; 0 when that parent is no Wall or there is none: a window or glass door faces
    // the way its wall faces, and anything else finds no solar table row.
    int32_t lParentWallDirection(const CItem& arItem) const;

    // --- One building calculation

    // Takes the inputs and the ventilation air once and builds the node table, in one
    // walk over the store; every wall's group letter is refreshed from the wall
    // catalogue first (a type and insulation not in the table keep the letter), so the
    // building weight counts every wall as it now stands whatever the store's order.
    void BeginPass();
    void EndPass();
    struct PassEntry {
        CItem* pItem;
        plat::TreeNode* pNode; // nullptr for a component outside the tree
    };
    // The store's components in store order, as taken at BeginPass.
    const std::vector<PassEntry>& PassEntries() const { return mPassEntries; }
    // The component being calculated, so pNodeOf finds its node at once.
    void SetCurrent(const PassEntry* apEntry) { mpCurrent = apEntry; }

private:
    // The load families, the validation rules and the duct pass.
    void RegisterFamilies();
    void RefreshWallLetter(CItem& arWall) const;
    CItem* pStoreItemOfNode(const plat::TreeNode& arNode) const;
    std::optional<CCalcInputsC> FreshInputs() const;
    // The inputs with the weight letter that aWeight gives, asked only when the job has
    // its Design Conditions and Time of Peak Load.
    template <class Weight> std::optional<CCalcInputsC> InputsWithWeight(Weight aWeight) const;

    CModel& mrModel;
    CAppWideC& mrStore;
    IMsgSink& mrMsgSink;
    CJobHost& mrJobHost;
    CResCeiling mCeilings;
    CResDoor mDoors;
    CResDuct mDucts;
    CResFloor mFloors;
    CResInfilt mInfilt;
    CResMisc mMisc;
    CResPartition mPartitions;
    CResPeople mPeople;
    CResSkylight mSkylights;
    CResWall mWalls;
    CResWindow mWindows;
    CItemCalcC mItemCalc;
    CBldgCalcC mBldgCalc;
    // The component calculation's seat on the model, for this object's lifetime.
    CCalcSeat mSeat;

    bool mbInPass = false;
    std::optional<CCalcInputsC> mPassInputs;
    CAppWideC::BldgSums mPassSums;
    // For one building calculation: the components by their node's position in the
    // tree's collection, and the store's components with their nodes.
    std::vector<CItem*> mPassItems;
    std::vector<PassEntry> mPassEntries;
    const PassEntry* mpCurrent = nullptr;
};
