#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

#include <string>
#include <vector>

namespace plandor {

// Each page's text of a PDF as pdftotext gives it, in order; none when pdfinfo cannot read it.
inline std::vector<std::string> PdfPageTexts(const std::string& pdf) {
    const auto output = [](const QString& tool, const QStringList& arguments) {
        QProcess process;
        process.start(tool, arguments);
        process.waitForFinished(60'000);
        return QString::fromUtf8(process.readAllStandardOutput());
    };
    const QString file = QString::fromStdString(pdf);
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                                              .match(output(QStringLiteral("pdfinfo"), {file}));
    std::vector<std::string> texts;
    for (int p = 1; pages.hasMatch() && p <= pages.captured(1).toInt(); ++p) {
        const QString n = QString::number(p);
        texts.push_back(
            output(QStringLiteral("pdftotext"),
                   {QStringLiteral("-f"), n, QStringLiteral("-l"), n, file, QStringLiteral("-")})
                .toStdString());
    }
    return texts;
}

} // namespace plandor
