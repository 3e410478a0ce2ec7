#include "model/Edition.h"

#include <QDir>

QString Edition::TypeToKey(int aiType) const {
    if (!bIsType(aiType) || aiType >= static_cast<int>(asTypeKeys.size()))
        return {};
    return asTypeKeys[aiType];
}

EditionAreaWidget Edition::AreaWidget(int aiType) const {
    if (aiType < 0 || aiType >= static_cast<int>(aAreaWidgets.size()))
        return {};
    return aAreaWidgets[static_cast<size_t>(aiType)];
}

void Edition::ShowAreaWidget(int aiType, bool abLengthWidth, EditionAreaWidget::Compass aCompass) {
    if (aiType < 0)
        return;
    if (aiType >= static_cast<int>(aAreaWidgets.size()))
        aAreaWidgets.resize(static_cast<size_t>(aiType) + 1);
    aAreaWidgets[static_cast<size_t>(aiType)] = EditionAreaWidget{true, abLengthWidth, aCompass};
}

QString Edition::sDefaultJobPath() const {
    return QDir::homePath() + '/' + sDefaultJobFolder;
}

QString Edition::sDefaultReportPath() const {
    return QDir::homePath() + '/' + sDefaultReportFolder;
}
