#include "calc/CCalcR.h"

#include "calc/CGeometryR.h"
#include "model/CModel.h"

CCalcR::CCalcR(CModel& arModel)
    : mrModel(arModel), mDesign(arModel.rAppWide()), mDucts(mDesign),
      mFireplaces(arModel, [this] { return lVolBldg(); }), mWindows(mDesign),
      mGlassDoors(mDesign, mWindows), mInfilt(arModel, [this] { return lVolBldg(); }),
      mSkylights(mDesign), mItemCalc(*this), mBldgCalc(*this) {
    mrModel.SetItemCalc(&mItemCalc);
}

CCalcR::~CCalcR() {
    if (mrModel.pItemCalc() == &mItemCalc)
        mrModel.SetItemCalc(nullptr);
}

int32_t CCalcR::lVolBldg() {
    if (!mbInPass)
        return CGeometryR::lGetVolBldg(mrModel);
    if (!mlPassVolume)
        mlPassVolume = CGeometryR::lGetVolBldg(mrModel);
    return *mlPassVolume;
}

float CCalcR::fFloorArea() {
    if (!mbInPass)
        return CGeometryR::fGetFloorArea(mrModel);
    if (!mfPassFloorArea)
        mfPassFloorArea = CGeometryR::fGetFloorArea(mrModel);
    return *mfPassFloorArea;
}

void CCalcR::BeginPass() {
    mbInPass = true;
    mlPassVolume.reset();
    mfPassFloorArea.reset();
}

void CCalcR::EndPass() {
    mbInPass = false;
    mlPassVolume.reset();
    mfPassFloorArea.reset();
}
