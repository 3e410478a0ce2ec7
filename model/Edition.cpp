#include "model/Edition.h"

#include <QDir>

QString Edition::TypeToKey(int aiType) const {
    if (!bIsType(aiType) || aiType >= static_cast<int>(asTypeKeys.size()))
        return {};
    return asTypeKeys[aiType];
}

const EditionTypeRow& Edition::rTypeRow(int aiType) const {
    static const EditionTypeRow kNone{};
    if (aiType < 0 || aiType >= static_cast<int>(aTypeRows.size()))
        return kNone;
    return aTypeRows[static_cast<size_t>(aiType)];
}

QString Edition::sDefaultJobPath() const {
    return QDir::homePath() + '/' + sDefaultJobFolder;
}

QString Edition::sDefaultReportPath() const {
    return QDir::homePath() + '/' + sDefaultReportFolder;
}
