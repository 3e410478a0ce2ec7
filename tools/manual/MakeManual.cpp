// Makes a program's user manual: reads the manual's Markdown text and writes it as a PDF
// on US Letter pages, numbered at the foot. Run by the build, so the manual beside each
// program always follows its text in the repository.
//
//     quorvent-make-manual <manual.md> <manual.pdf>
//
// Exits 1, saying why, when the text cannot be read or holds nothing, or the PDF cannot be
// written; a PDF that could not be finished is never left behind.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextStream>

#include <cstdio>
#include <memory>

namespace {

int Fail(const QString& asWhy) {
    std::fprintf(stderr, "quorvent-make-manual: %s\n", qPrintable(asWhy));
    return 1;
}

// The first heading of the text: the PDF's title.
QString sTitle(const QTextDocument& arDoc) {
    for (QTextBlock b = arDoc.begin(); b.isValid(); b = b.next())
        if (b.blockFormat().headingLevel() > 0)
            return b.text().trimmed();
    return QString();
}

// Headings stand clear of the text above them and keep to their own lines.
void SpaceHeadings(QTextDocument& arDoc) {
    QTextCursor cursor(&arDoc);
    for (QTextBlock b = arDoc.begin(); b.isValid(); b = b.next()) {
        const int iLevel = b.blockFormat().headingLevel();
        if (iLevel == 0)
            continue;
        QTextBlockFormat format = b.blockFormat();
        format.setTopMargin(iLevel == 1 ? 0 : (iLevel == 2 ? 14 : 8));
        format.setBottomMargin(4);
        cursor.setPosition(b.position());
        cursor.setBlockFormat(format);
    }
}

} // namespace

int main(int argc, char** argv) {
    // Fonts need a windowing platform; the build has no display, so the offscreen one
    // serves, with a private runtime folder of its own.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QTemporaryDir> pRuntime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        pRuntime = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/quorvent-manual-XXXXXX");
        if (pRuntime->isValid()) {
            QFile::setPermissions(pRuntime->path(), QFileDevice::ReadOwner |
                                                        QFileDevice::WriteOwner |
                                                        QFileDevice::ExeOwner);
            qputenv("XDG_RUNTIME_DIR", pRuntime->path().toLocal8Bit());
        }
    }
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3)
        return Fail(QStringLiteral("usage: quorvent-make-manual <manual.md> <manual.pdf>"));
    const QString sSource = args.at(1);
    const QString sTarget = args.at(2);

    QFile source(sSource);
    if (!source.open(QIODevice::ReadOnly | QIODevice::Text))
        return Fail(QStringLiteral("cannot read %1: %2").arg(sSource, source.errorString()));
    const QString sText = QString::fromUtf8(source.readAll());
    if (sText.trimmed().isEmpty())
        return Fail(QStringLiteral("%1 holds no text").arg(sSource));

    QTextDocument doc;
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(10.5);
    doc.setDefaultFont(font);
    doc.setMarkdown(sText, QTextDocument::MarkdownDialectGitHub);
    SpaceHeadings(doc);

    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0), QPageLayout::Point));
        writer.setResolution(300);
        writer.setTitle(sTitle(doc));
        writer.setCreator(QStringLiteral("Quorvent"));
        doc.print(&writer);
    }
    pdf.close();
    if (pdf.data().isEmpty())
        return Fail(QStringLiteral("no PDF was made from %1").arg(sSource));

    QSaveFile target(sTarget);
    if (!target.open(QIODevice::WriteOnly) || target.write(pdf.data()) != pdf.data().size() ||
        !target.commit())
        return Fail(QStringLiteral("cannot write %1: %2").arg(sTarget, target.errorString()));
    return 0;
}
