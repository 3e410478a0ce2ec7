/*
 * Records each drawing and document call as one SurfaceCall appended to mCalls in call order. Text
 * calls keep a copy of the font set at that moment; line and marker calls keep only their own
 * fields. The query methods scan that list in order. Pointers returned by Find and Lines point
 * into mCalls, so a later drawing call or Clear can leave them dangling.
 */
#include "reports/CRecordingSurface.h"

double CRecordingSurface::TextWidth(const QString& asText) const {
    double width = 0;
    for (const QChar c : asText) {
        // Each QChar counts once, so a character stored as a surrogate pair is measured as two
        // characters.
        width += c == ' ' ? mFont.dSize / 4 : mFont.dSize / 2;
    }
    return width;
}

void CRecordingSurface::DrawText(double adX, double adY, const QString& asText) {
    SurfaceCall call;
    call.eKind = SurfaceCall::Text;
    call.dX = adX;
    call.dY = adY;
    call.sText = asText;
    call.font = mFont;
    mCalls.push_back(call);
}

void CRecordingSurface::DrawLine(double adX1, double adY1, double adX2, double adY2, long alColor,
                                 int aiThickness) {
    SurfaceCall call;
    call.eKind = SurfaceCall::Line;
    call.dX = adX1;
    call.dY = adY1;
    call.dX2 = adX2;
    call.dY2 = adY2;
    call.lColor = alColor;
    call.iThickness = aiThickness;
    mCalls.push_back(call);
}

// Only the kind and text are set, so a marker's coordinates stay 0 and its font stays default.
void CRecordingSurface::Mark(SurfaceCall::Kind aeKind, const QString& asText) {
    SurfaceCall call;
    call.eKind = aeKind;
    call.sText = asText;
    mCalls.push_back(call);
}

void CRecordingSurface::NewPage() {
    Mark(SurfaceCall::NewPage);
}

void CRecordingSurface::BeginDoc(const QString& asFileName) {
    // The file name is kept in sText, where Find and Texts do not look because the kind is not
    // Text.
    Mark(SurfaceCall::BeginDoc, asFileName);
}

void CRecordingSurface::EndDoc() {
    Mark(SurfaceCall::EndDoc);
}

void CRecordingSurface::AbandonDoc() {
    Mark(SurfaceCall::AbandonDoc);
}

std::vector<QString> CRecordingSurface::Texts() const {
    std::vector<QString> texts;
    for (const auto& call : mCalls) {
        if (call.eKind == SurfaceCall::Text) {
            texts.push_back(call.sText);
        }
    }
    return texts;
}

const SurfaceCall* CRecordingSurface::Find(const QString& asText) const {
    for (const auto& call : mCalls) {
        if (call.eKind == SurfaceCall::Text && call.sText == asText) {
            return &call;
        }
    }
    return nullptr;
}

std::vector<const SurfaceCall*> CRecordingSurface::Lines() const {
    std::vector<const SurfaceCall*> lines;
    for (const auto& call : mCalls) {
        if (call.eKind == SurfaceCall::Line) {
            lines.push_back(&call);
        }
    }
    return lines;
}
