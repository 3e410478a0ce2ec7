#pragma once
// The load calculation's seat on the model. The calculation is made over the model, so it
// cannot be one of the model's constructor arguments: it holds a seat as a member, which
// installs it in the model (CModel::pItemCalc) for exactly its own lifetime.

class CModel;
class IItemCalc;

class CCalcSeat {
public:
    CCalcSeat(CModel& arModel, IItemCalc& arCalc);
    ~CCalcSeat();
    CCalcSeat(const CCalcSeat&) = delete;
    CCalcSeat& operator=(const CCalcSeat&) = delete;

private:
    CModel& mrModel;
    IItemCalc& mrCalc;
};
