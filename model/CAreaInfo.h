#pragma once
// The area record of a component that has an area (ceilings, doors, floors, glass doors,
// skylights, walls, windows): the area in square feet and the two feet-and-inches
// dimensions it was measured from (the second one is a wall's height).

#include <cstdint>
#include <memory>

class CAreaInfo {
public:
    explicit CAreaInfo(int32_t aiMyType) : miMyType(aiMyType) {}

    // A new record with the same five values and type.
    std::unique_ptr<CAreaInfo> rCopyConstructor() const {
        return std::make_unique<CAreaInfo>(*this);
    }

    float fArea() const { return mfArea; }
    void SetfArea(float afRHS) { mfArea = afRHS; }
    float fFt1() const { return mfFt1; }
    void SetfFt1(float afRHS) { mfFt1 = afRHS; }
    float fIn1() const { return mfIn1; }
    void SetfIn1(float afRHS) { mfIn1 = afRHS; }
    float fFt2() const { return mfFt2; }
    void SetfFt2(float afRHS) { mfFt2 = afRHS; }
    float fIn2() const { return mfIn2; }
    void SetfIn2(float afRHS) { mfIn2 = afRHS; }
    int32_t MyType() const { return miMyType; }

    // The five values become 0; the type stays.
    void SetToZero() { mfArea = mfFt1 = mfIn1 = mfFt2 = mfIn2 = 0.0f; }

private:
    float mfArea = 0.0f;
    float mfFt1 = 0.0f;
    float mfIn1 = 0.0f;
    float mfFt2 = 0.0f;
    float mfIn2 = 0.0f;
    int32_t miMyType = 0;
};
