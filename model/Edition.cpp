/*
 * Answers per-type questions from an Edition's tables and fills the maker details that both
 * programs share. Each lookup checks the type code against its own table before indexing, so an
 * unknown code gets an empty key, an empty row, no rule or no widget rather than a read past the
 * end. ShowAreaWidget is the only method here that changes an Edition.
 */
#include "model/Edition.h"

#include <QDir>

QString Edition::TypeToKey(int aiType) const {
    // Both checks are needed because asTypeKeys may hold fewer entries than the code range allows.
    if (!bIsType(aiType) || aiType >= static_cast<int>(asTypeKeys.size()))
        return {};
    return asTypeKeys[aiType];
}

const EditionTypeRow& Edition::rTypeRow(int aiType) const {
    // The row is static so the method can hand back a reference that stays valid for a code
    // without a row.
    static const EditionTypeRow kNone{};
    if (aiType < 0 || aiType >= static_cast<int>(aTypeRows.size()))
        return kNone;
    return aTypeRows[static_cast<size_t>(aiType)];
}

const ChangeAllRule* Edition::pChangeAllRule(int aiType) const {
    // When two rules name the same type, the first one in the vector wins.
    for (const ChangeAllRule& rule : aChangeAll) {
        if (rule.iType == aiType)
            return &rule;
    }
    return nullptr;
}

EditionAreaWidget Edition::AreaWidget(int aiType) const {
    if (aiType < 0 || aiType >= static_cast<int>(aAreaWidgets.size()))
        return {};
    return aAreaWidgets[static_cast<size_t>(aiType)];
}

void Edition::ShowAreaWidget(int aiType, bool abLengthWidth, EditionAreaWidget::Compass aCompass) {
    if (aiType < 0)
        return;
    // Growing the table gives every skipped code a default entry with bShown false, so those codes
    // still have no widget.
    if (aiType >= static_cast<int>(aAreaWidgets.size()))
        aAreaWidgets.resize(static_cast<size_t>(aiType) + 1);
    // Each call sets bFacesUp back to false.
    aAreaWidgets[static_cast<size_t>(aiType)] =
        EditionAreaWidget{true, abLengthWidth, aCompass, false};
}

QString Edition::sDefaultReportPath() const {
    return QDir::homePath() + '/' + sDefaultReportFolder;
}

void SetMakerDetails(Edition& arEdition) {
    arEdition.sMakerName = QStringLiteral("Ostrowand");
    arEdition.sMakerURL = QStringLiteral("https://www.ostrowand.com/");
    arEdition.sHelpSiteURL = QStringLiteral("https://help.ostrowand.com/");
    arEdition.sVideoURL = QStringLiteral("https://www.ostrowand.com/videos/");
    arEdition.sReaderURL = QStringLiteral("https://get.adobe.com/reader/");
    arEdition.sContactLines = QStringLiteral("Fairhaven\r\nUSA\r\n(555) 010-4477");
    arEdition.sDisclaimer =
        QStringLiteral("This program is provided as is, without warranty of any "
                       "kind, express or implied.You are responsible for checking "
                       "its results before you rely on them.");
    arEdition.sReportMakerLine = QStringLiteral("by Ostrowand Ltd.");
}
