#include "model/CCalcSeat.h"

#include "model/CModel.h"

CCalcSeat::CCalcSeat(CModel& arModel, IItemCalc& arCalc) : mrModel(arModel), mrCalc(arCalc) {
    mrModel.mpItemCalc = &mrCalc;
}

CCalcSeat::~CCalcSeat() {
    // A later calculation may have taken the seat since; it keeps it.
    if (mrModel.mpItemCalc == &mrCalc)
        mrModel.mpItemCalc = nullptr;
}
