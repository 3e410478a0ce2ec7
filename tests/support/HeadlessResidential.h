#pragma once
// The residential program without a window: its edition and store, the forward scan of
// the type order for placing nodes, and settings under the program's own name unless a
// run gives others. TCalc is NoCalc or the residential calculation (CCalcR, whose header
// the user includes); TFiles the job files (CDataMgr or a test's own).

#include "calc/CItemRulesR.h"
#include "model/CDataMgr.h"
#include "programs/residential/ResidentialEdition.h"
#include "support/HeadlessProgram.h"

template <class TCalc = NoCalc, class TFiles = CDataMgr>
class HeadlessResidential : public HeadlessProgram<TCalc, TFiles> {
public:
    // The calculation's findings go to arSink.
    explicit HeadlessResidential(HeadlessSettings aSettings = HeadlessSettings(sAppName()),
                                 IHostPrompts* apPrompts = nullptr,
                                 IMsgSink& arSink = CNoMsgSink::rShared())
        : HeadlessProgram<TCalc, TFiles>(ResidentialEdition(), {}, std::move(aSettings), apPrompts,
                                         JobFileFormat::Placed(ResidentialEdition()), arSink) {
        this->Model.SetItemRules(std::make_unique<CItemRulesR>(this->Model.rEdition()));
    }

    // The name the residential program keeps its settings under.
    static QString sAppName() { return ResidentialEdition().sAppName; }
};
