#include "model/Edition.h"

#include <QDir>

QString Edition::TypeToKey(int aiType) const {
    if (!bIsType(aiType) || aiType >= static_cast<int>(asTypeKeys.size()))
        return {};
    return asTypeKeys[aiType];
}

QString Edition::sDefaultJobPath() const {
    return QDir::homePath() + '/' + sDefaultJobFolder;
}

QString Edition::sDefaultReportPath() const {
    return QDir::homePath() + '/' + sDefaultReportFolder;
}
