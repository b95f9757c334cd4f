#include "figuremodel/Tikz.h"

#include "answer/ConstructionText.h"
#include "figuremodel/FigureStyle.h"
#include "figuremodel/SetDocument.h"
#include "figuremodel/SolutionText.h"
#include "words/Words.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace plandor::figure {

namespace {

// Two decimals of a millimetre, without the locale's decimal comma.
std::string Number(double value) {
    std::array<char, 64> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                   std::chars_format::fixed, 2)
                         .ptr;
    return {digits.data(), end};
}

std::string Millimetres(double value) {
    return Number(value) + "mm";
}

// A colour as xcolor reads it without a name, so the picture needs no definitions.
std::string Colour(const Rgb& colour) {
    return "{rgb,255:red," + std::to_string(colour.red) + ";green," + std::to_string(colour.green) +
           ";blue," + std::to_string(colour.blue) + "}";
}

// A line's colour, width and dashes as TikZ options.
std::string LineOptions(const FigureSegment& segment) {
    const LineLook look = LookOf(segment);
    std::string options =
        "line width=" + Millimetres(look.widthMm) + ", draw=" + Colour(look.colour);
    if (look.dashMm > 0)
        options += ", line cap=butt, dash pattern=on " + Millimetres(look.dashMm) + " off " +
                   Millimetres(look.gapMm);
    else
        options += ", line cap=round";
    return options;
}

// One symbol of the answers' texts: what LaTeX writes for it, in maths where text fonts lack it.
struct LatexSymbol {
    std::string_view text, latex;
};

constexpr std::array<LatexSymbol, 33> kSymbols{{
    {"\\", "\\textbackslash{}"},
    {"{", "\\{"},
    {"}", "\\}"},
    {"$", "\\$"},
    {"&", "\\&"},
    {"#", "\\#"},
    {"%", "\\%"},
    {"_", "\\_"},
    {"^", "\\^{}"},
    {"~", "\\textasciitilde{}"},
    {"<", "\\textless{}"},
    {">", "\\textgreater{}"},
    // Old documents' fonts have a dash where "|" should be.
    {"|", "$|$"},
    {"≈", "$\\approx$"},
    {"−", "$-$"},
    {"≡", "$\\equiv$"},
    {"·", "$\\cdot$"},
    {"×", "$\\times$"},
    {"±", "$\\pm$"},
    {"°", "$^\\circ$"},
    {"²", "$^2$"},
    {"…", "\\dots{}"},
    {"\u00a0", "~"},
    // The construction's signs and its auxiliary planes' names.
    {"∥", "$\\parallel$"},
    {"∩", "$\\cap$"},
    {"∈", "$\\in$"},
    {"↔", "$\\leftrightarrow$"},
    {"α", "$\\alpha$"},
    {"β", "$\\beta$"},
    {"γ", "$\\gamma$"},
    {"δ", "$\\delta$"},
    {"ε", "$\\varepsilon$"},
    {"ω", "$\\omega$"},
}};

// The picture with its colours and styles, ending with a comment so that no space follows it
// where it is put.
std::string PictureEnvironment(const Figure& figure) {
    const auto at = [&](const FigurePoint& point) {
        std::string text = "(";
        text.append(Number(point.x)).append(",").append(Number(point.y)).append(")");
        return text;
    };
    std::string tex = "\\begin{tikzpicture}[x=1mm, y=1mm, line join=round,\n"
                      "  tag/.style={inner sep=" +
                      Millimetres(kLabelGapMm) + ", font=\\fontsize{" +
                      Number(kLabelSizeMm * 72.27 / 25.4) + "pt}{1em}\\selectfont}]\n";
    tex += "\\useasboundingbox (0,0) rectangle (" + Number(figure.sizeMm) + "," +
           Number(figure.sizeMm) + ");\n";
    for (const std::vector<FigurePoint>& corners : figure.fills) {
        tex +=
            "\\fill[fill=" + Colour(kFillColour) + ", fill opacity=" + Number(kFillOpacity) + "] ";
        for (const FigurePoint& corner : corners)
            tex += at(corner) + " -- ";
        tex += "cycle;\n";
    }
    for (const FigureSegment* segment : LinesInDrawingOrder(figure))
        tex += "\\draw[" + LineOptions(*segment) + "] " + at(segment->from) + " -- " +
               at(segment->to) + ";\n";
    for (const FigureArrow& arrow : figure.arrows) {
        tex += "\\draw[line width=" + Millimetres(kEdgeWidthMm) + "] " + at(arrow.tail) + " -- " +
               at(arrow.tip) + ";\n";
        tex += "\\fill " + at(arrow.head[0]) + " -- " + at(arrow.head[1]) + " -- " +
               at(arrow.head[2]) + " -- cycle;\n";
    }
    for (const FigureMark* mark : MarksInDrawingOrder(figure)) {
        const MarkLook look = LookOf(*mark);
        tex += "\\fill[fill=" + Colour(look.colour) + "] " + at(mark->at) +
               " circle[radius=" + Millimetres(look.radiusMm) + "];\n";
    }
    // TeX's letters are narrower than the model's: each text is centred in its box, on its
    // baseline.
    for (const std::vector<FigureLabel>* texts : {&figure.labels, &figure.notes}) {
        for (const FigureLabel& label : *texts) {
            tex += "\\node[tag, inner sep=0, anchor=base, text=" + Colour(TextColour(label)) +
                   "] at " + at({(label.box.left + label.box.right) / 2, label.origin.y}) + " {" +
                   LatexText(label.text) + "};\n";
        }
    }
    tex += "\\end{tikzpicture}%\n";
    return tex;
}

// A line of the worksheet as a paragraph; a point's coordinates stay on one line, and so do a
// ratio's parts, 3 : 2.
std::string Paragraph(const std::string& line) {
    std::string tex = LatexText(line);
    for (std::size_t at = tex.find("; "); at != std::string::npos; at = tex.find("; ", at))
        tex.replace(at + 1, 1, "~");
    for (std::size_t at = tex.find(" : "); at != std::string::npos; at = tex.find(" : ", at))
        tex.replace(at, 3, "~:~");
    return tex + "\\par\n";
}

} // namespace

std::string LatexText(std::string_view text) {
    std::string tex;
    while (!text.empty()) {
        // A root of digits goes under one radical sign: 12√3/2.
        if (text.starts_with("√")) {
            text.remove_prefix(std::string_view("√").size());
            const std::size_t digits = std::min(text.find_first_not_of("0123456789"), text.size());
            tex += digits > 0 ? "$\\sqrt{" + std::string(text.substr(0, digits)) + "}$"
                              : std::string("$\\surd$");
            text.remove_prefix(digits);
            continue;
        }
        const auto symbol =
            std::find_if(kSymbols.begin(), kSymbols.end(),
                         [&](const LatexSymbol& s) { return text.starts_with(s.text); });
        if (symbol != kSymbols.end()) {
            tex += symbol->latex;
            text.remove_prefix(symbol->text.size());
        } else {
            // Letters with accents go as they are: LaTeX reads UTF-8.
            tex += text.front();
            text.remove_prefix(1);
        }
    }
    return tex;
}

std::string TikzPicture(const Figure& figure) {
    return "% " + words::Slovak().Title(figure.solid) +
           ": obrázok TikZ 10 cm × 10 cm z programu Plandor.\n"
           "% Do dokumentu LaTeX ho vložte príkazom \\input{názov tohto súboru}.\n"
           "% Dokument potrebuje v preambule:\n"
           "%   \\usepackage{tikz}\n"
           "% Knižnice TikZ (\\usetikzlibrary) nepotrebuje.\n" +
           PictureEnvironment(figure);
}

namespace {

// The start of a document for pdflatex on A4 paper, up to its first words; `twoSided` for
// printing on both sides, where \cleardoublepage goes on to an odd page; `solid` names what is
// cut in its first comment.
std::string DocumentStart(std::string_view title, std::string_view solid, bool twoSided = false) {
    return "% " + std::string(solid) + ": " + std::string(title) +
           " z programu Plandor, na preklad programom pdflatex.\n"
           "\\documentclass[a4paper,12pt" +
           std::string(twoSided ? ",twoside" : "") +
           "]{article}\n"
           "\\usepackage[T1]{fontenc}\n"
           "% Písmo Latin Modern, ak je nainštalované; inak tie isté písmená z EC.\n"
           "\\IfFileExists{lmodern.sty}{\\usepackage{lmodern}}{}\n"
           "\\usepackage[margin=20mm]{geometry}\n"
           "\\usepackage{tikz}\n"
           "\\pagestyle{empty}\n"
           "\\setlength{\\parindent}{0pt}\n"
           "\\setlength{\\parskip}{0.5ex}\n"
           "\\sloppy\n"
           "\\begin{document}\n";
}

std::string Paragraphs(const std::vector<std::string>& lines) {
    std::string tex;
    for (const std::string& line : lines)
        tex += Paragraph(line);
    return tex;
}

// The construction's heading and lines; nothing for an answer without a construction.
std::string ConstructionParagraphs(const answer::Answer& answer) {
    const std::vector<std::string> construction = answer::ConstructionLines(answer);
    if (construction.empty())
        return "";
    return "\\medskip\n{\\bfseries " + LatexText(words::Slovak().ConstructionHeading()) +
           "\\par}\\nopagebreak\n" + Paragraphs(construction);
}

// A task page's tasks, two across, each in a box of its own so that none moves the others.
std::string TaskPage(const taskset::TaskSet& set, const SetPage& page) {
    std::string tex;
    if (const std::string heading = GroupHeading(set, page.group); !heading.empty())
        tex += "{\\large\\bfseries " + LatexText(heading) + "\\par}\n";
    tex += Paragraph(kFillInLine) + "\\medskip\n";
    for (std::size_t i = 0; i < page.tasks.size(); ++i) {
        const std::size_t t = page.tasks[i];
        const taskset::SetTask& task = set.groups[page.group][t];
        tex += "\\begin{minipage}[t][112mm][t]{0.48\\textwidth}\n\\small\n" +
               Paragraphs(SetTaskLines(task, t + 1)) + "\\smallskip\n\\centering\n" +
               PictureEnvironment(BuildFigure(task.answer, false, 70)) + "\n\\end{minipage}" +
               (i % kTasksAcross == 0 ? "\\hfill\n" : "\\par\n");
    }
    return tex + "\\newpage\n";
}

// A task's answer in the key, kept whole on one page: the solved figure and the text beside it.
std::string KeyBlock(const taskset::SetTask& task, std::size_t number) {
    return "\\begin{minipage}{\\textwidth}\n{\\bfseries " +
           LatexText(KeyTaskHeading(task, number)) +
           "\\par}\n"
           "\\begin{minipage}[t]{58mm}\\vspace{0pt}\n" +
           PictureEnvironment(BuildFigure(task.answer, true, 58)) +
           "\n\\end{minipage}\\hfill\n"
           "\\begin{minipage}[t]{\\dimexpr\\textwidth-62mm\\relax}\\vspace{0pt}\\small\n" +
           Paragraphs(SolutionLines(task.answer)) + ConstructionParagraphs(task.answer) +
           "\\end{minipage}\n\\end{minipage}\\par\\bigskip\n";
}

} // namespace

std::string LatexWorksheet(const answer::Answer& answer, const Figure& figure,
                           const FigureRequest& request) {
    const std::string solid = words::Slovak().Title(answer.problem.solid->kind);
    std::string tex = DocumentStart("pracovný list", solid) + "{\\Large\\bfseries " +
                      LatexText(solid) + "\\par}\n\\medskip\n" +
                      Paragraphs(TaskLines(answer.problem)) + "\\begin{center}\n" +
                      PictureEnvironment(figure) + "\\end{center}\n";
    if (request.solution) {
        tex += "{\\large\\bfseries Riešenie\\par}\n\\smallskip\n" +
               Paragraphs(SolutionLines(answer)) + ConstructionParagraphs(answer);
    }
    return tex + "\\end{document}\n";
}

std::string LatexTaskSet(const taskset::TaskSet& set, const SetLayout& layout) {
    std::string tex = DocumentStart(layout.tasks && layout.key ? "sada úloh s kľúčom riešení"
                                    : layout.tasks             ? "sada úloh"
                                                               : "kľúč riešení sady úloh",
                                    SetTitle(set), layout.duplex);
    // Every page before a group's first has ended; on both sides the group begins on a front.
    const std::string groupStart = layout.duplex ? "\\cleardoublepage\n" : "";
    for (const SetPage& page : layout.tasks ? TaskPages(set) : std::vector<SetPage>{})
        tex += (page.tasks.front() == 0 ? groupStart : "") + TaskPage(set, page);
    for (std::size_t g = 0; layout.key && g < set.groups.size(); ++g) {
        tex += (g > 0 ? "\\newpage\n" : "") + groupStart + std::string("{\\large\\bfseries ") +
               LatexText(KeyHeading(set, g)) + "\\par}\n\\medskip\n";
        for (std::size_t t = 0; t < set.groups[g].size(); ++t)
            tex += KeyBlock(set.groups[g][t], t + 1);
    }
    return tex + "\\end{document}\n";
}

} // namespace plandor::figure
