#pragma once
// The residential program without a window, over the residential engine kit (CEngineR),
// with settings under the program's own name unless a run gives others. TCalc is NoCalc
// or the residential calculation (CCalcR); TFiles the job files (CDataMgr or a test's
// own).

#include "calc/CEngineR.h"
#include "model/CDataMgr.h"
#include "programs/residential/ResidentialEdition.h"
#include "support/HeadlessProgram.h"

template <class TCalc = NoCalc, class TFiles = CDataMgr>
class HeadlessResidential : public HeadlessProgram<CEngineR, TCalc, TFiles> {
public:
    // The calculation's findings go to arSink.
    explicit HeadlessResidential(HeadlessSettings aSettings = HeadlessSettings(sAppName()),
                                 IHostPrompts* apPrompts = nullptr,
                                 IMsgSink& arSink = CNoMsgSink::rShared())
        : HeadlessProgram<CEngineR, TCalc, TFiles>(CEngineR(ResidentialEdition()),
                                                   std::move(aSettings), apPrompts, arSink) {}

    // The name the residential program keeps its settings under.
    static QString sAppName() { return ResidentialEdition().sAppName; }
};
