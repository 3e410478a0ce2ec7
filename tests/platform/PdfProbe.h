#pragma once
// Reads a PDF back with poppler's command line tools: page count and size from pdfinfo,
// words with their boxes (points, origin top left) from pdftotext -bbox, and a greyscale
// rendering from pdftoppm.

#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <vector>

struct PdfWord {
    int iPage; // 1-based
    double xMin, yMin, xMax, yMax;
    QString sText;
};

inline QString RunTool(const QString& asTool, const QStringList& aArgs) {
    QProcess p;
    p.start(asTool, aArgs);
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        return QString();
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The value of one "Name:   value" line of pdfinfo.
inline QString PdfInfo(const QString& asFile, const QString& asField) {
    const QString out = RunTool("pdfinfo", {asFile});
    const QRegularExpression re("^" + asField + ":\\s*(.*)$", QRegularExpression::MultilineOption);
    return re.match(out).captured(1).trimmed();
}

inline std::vector<PdfWord> PdfWords(const QString& asFile) {
    const QString out = RunTool("pdftotext", {"-bbox", asFile, "-"});
    std::vector<PdfWord> words;
    int page = 0;
    const QRegularExpression re("<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" "
                                "xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>");
    for (auto it = re.globalMatch(out); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith("<page")) {
            ++page;
            continue;
        }
        words.push_back({page, m.captured(1).toDouble(), m.captured(2).toDouble(),
                         m.captured(3).toDouble(), m.captured(4).toDouble(), m.captured(5)});
    }
    return words;
}

inline const PdfWord* FindWord(const std::vector<PdfWord>& aWords, const QString& asText) {
    for (const auto& w : aWords) {
        if (w.sText == asText) {
            return &w;
        }
    }
    return nullptr;
}

// Page aiPage rendered in grey at aiDpi.
inline QImage PdfRender(const QString& asFile, int aiPage, int aiDpi) {
    const QString prefix = asFile + ".render";
    RunTool("pdftoppm",
            {"-gray", "-png", "-r", QString::number(aiDpi), "-f", QString::number(aiPage), "-l",
             QString::number(aiPage), "-singlefile", asFile, prefix});
    return QImage(prefix + ".png");
}
