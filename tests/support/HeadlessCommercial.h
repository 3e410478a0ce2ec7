#pragma once
// The commercial program without a window: its edition, store and item rules, nodes
// placed by the backward scan of the type order, the calculation (CCalcC, or NoCalc for a
// run of the model alone) reaching the tree through the host, and settings under the
// program's own name unless a run gives others. TFiles is the job files (CDataMgr in the
// commercial format, or a test's own).

#include "commercial/calc/CAppWideC.h"
#include "commercial/calc/CCalcC.h"
#include "commercial/calc/CItemRulesC.h"
#include "commercial/calc/CommercialJobFormat.h"
#include "model/CDataMgr.h"
#include "programs/commercial/CommercialEdition.h"
#include "support/HeadlessProgram.h"

template <class TCalc = CCalcC, class TFiles = CDataMgr>
class HeadlessCommercial : public HeadlessProgram<TCalc, TFiles> {
    using Base = HeadlessProgram<TCalc, TFiles>;

public:
    // The calculation's findings go to arSink.
    explicit HeadlessCommercial(HeadlessSettings aSettings = HeadlessSettings(sAppName()),
                                IHostPrompts* apPrompts = nullptr,
                                IMsgSink& arSink = CNoMsgSink::rShared())
        : Base(CommercialEdition(), CAppWideC::Maker(), std::move(aSettings), apPrompts,
               CommercialJobFormat(CommercialEdition()), arSink) {
        this->Model.SetItemRules(std::make_unique<CItemRulesC>(this->Model.rEdition()));
        this->InstallPlacement(std::make_unique<CBackwardPlacement>(this->Model));
    }

    CAppWideC& Store() { return static_cast<CAppWideC&>(this->Model.rAppWide()); }

    // The name the commercial program keeps its settings under.
    static QString sAppName() { return CommercialEdition().sAppName; }
};
