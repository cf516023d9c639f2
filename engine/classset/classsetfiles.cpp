/*
 * Writes a class set out as text. The two CSV writers go down the roster and take variants[i] as
 * the variant of roster[i], so both lists must be in the same order and variants at least as long.
 * moodleXml needs no students: it reduces the variants to distinct ones and makes one question per
 * asked quantity, with datasets whose items line up by variant. The wildcard names in the question
 * text, the link and the answer have to equal the dataset names, or Moodle cannot fill them in.
 */
#include "classsetfiles.h"

#include "classcsv.h"
#include "jsontext.h"
#include "slidermodel.h"

#include <algorithm>
#include <set>

namespace {

std::string row(const std::vector<std::string> &fields)
{
    std::string out;
    for (size_t i = 0; i < fields.size(); ++i)
        out += (i ? "," : "") + csvField(fields[i]);
    return out + "\n";
}

// The double quote is escaped as well because the result is also used inside an href attribute.
std::string xmlEscaped(const std::string &text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// Moodle's writetext: <text>...</text>, in CDATA where the text holds markup.
std::string writeText(const std::string &text, int indent = 0)
{
    const std::string pad(size_t(indent) * 2, ' ');
    // A text that itself holds "]]>" would end the CDATA section early, so it is escaped character
    // by character instead.
    if (text.find_first_of("<>&") != std::string::npos && text.find("]]>") == std::string::npos)
        return pad + "<text><![CDATA[" + text + "]]></text>\n";
    return pad + "<text>" + xmlEscaped(text) + "</text>\n";
}

// The distinct variants in the roster's order, at most Moodle's limit.
std::vector<const Variant *> distinctVariants(const std::vector<Variant> &variants)
{
    // The pointers lead into the caller's vector, which must outlive the result and stay
    // unchanged. For indices 7, 3, 7 the first two variants are kept.
    std::vector<const Variant *> out;
    std::set<std::int64_t> seen;
    for (const Variant &v : variants)
        if (seen.insert(v.index).second && out.size() < MoodleMaxItems)
            out.push_back(&v);
    return out;
}

// Used both for the wildcard in the answer and for the name of its dataset, which must agree.
std::string answerName(const AskedQuantity &asked)
{
    return "answer_" + asked.key;
}

// Writes one wildcard's values as a dataset. values must hold at least one number, since the
// minimum and maximum are read from it.
std::string datasetDefinition(const std::string &name, const std::vector<std::string> &values, int decimals)
{
    std::vector<double> numbers;
    // The numbers serve only to find the range; the items below repeat the given texts, so no
    // digits are lost on the way.
    for (const std::string &v : values)
        numbers.push_back(std::stod(v));
    const auto [lo, hi] = std::minmax_element(numbers.begin(), numbers.end());
    std::string out = "<dataset_definition>\n";
    out += "    <status>" + writeText("private") + "</status>\n";
    out += "    <name>" + writeText(name) + "</name>\n";
    out += "    <type>calculated</type>\n";
    out += "    <distribution>" + writeText("uniform") + "</distribution>\n";
    out += "    <minimum>" + writeText(exactText(*lo)) + "</minimum>\n";
    out += "    <maximum>" + writeText(exactText(*hi)) + "</maximum>\n";
    out += "    <decimals>" + writeText(std::to_string(decimals)) + "</decimals>\n";
    out += "    <itemcount>" + std::to_string(values.size()) + "</itemcount>\n";
    out += "    <dataset_items>\n";
    // Item n has to come from the same variant in every dataset of a question, so the order of
    // values must not be changed here.
    for (size_t i = 0; i < values.size(); ++i) {
        out += "        <dataset_item>\n";
        out += "           <number>" + std::to_string(i + 1) + "</number>\n";
        out += "           <value>" + values[i] + "</value>\n";
        out += "        </dataset_item>\n";
    }
    out += "    </dataset_items>\n";
    out += "    <number_of_items>" + std::to_string(values.size()) + "</number_of_items>\n";
    return out + "</dataset_definition>\n";
}

// The student's link with the varied parameters as Moodle's wildcards.
std::string linkWithWildcards(const ClassTask &task, const std::string &base)
{
    // The braces stay outside percentEncoded: Moodle looks for a literal {K} and puts the
    // student's value there. Fixed parameters are encoded whole, since their text does not change.
    std::string plot = percentEncoded(std::to_string(task.caseNumber));
    for (const FixedParameter &p : task.fixed)
        plot += percentEncoded(" " + p.name + "=" + p.text);
    for (const VariedParameter &p : task.varied)
        plot += percentEncoded(" " + p.name + "=") + "{" + p.name + "}";
    return base + "?plot=" + plot + "&task=" + taskCode(task);
}

// asked is an index into task.asked. The texts are escaped here as HTML, although writeText wraps
// the result in CDATA: CDATA covers only the XML layer, and a "<" in the title would still be read
// as a tag when the page is shown.
std::string questionText(const ClassTask &task, size_t asked, const std::string &name, const std::string &base)
{
    std::string text = "<p>" + xmlEscaped(task.title) + "</p>\n<p>Случай " + std::to_string(task.caseNumber) + ": ";
    std::string parameters;
    for (const FixedParameter &p : task.fixed)
        parameters += (parameters.empty() ? "" : ", ") + p.name + " = " + xmlEscaped(p.text);
    for (const VariedParameter &p : task.varied)
        parameters += (parameters.empty() ? "" : ", ") + p.name + " = {" + p.name + "}";
    text += parameters + ".</p>\n";
    // The link joins its parts with "&", which has to be written as an entity inside the
    // attribute.
    text += "<p><a href=\"" + xmlEscaped(linkWithWildcards(task, base)) + "\">Открыть модель с этими параметрами</a></p>\n";
    text += "<p>" + xmlEscaped(name) + " (" + task.asked[asked].key + ") — ?</p>";
    return text;
}

} // namespace

std::string linksCsv(const ClassTask &task, const std::vector<Student> &roster,
                     const std::vector<Variant> &variants, const std::string &base)
{
    std::vector<std::string> header{"id", "name"};
    // Grid point 0 is used for the parameter names alone; its values are ignored. The columns fit
    // the rows below as long as each variant lists its parameters in this same order.
    for (const auto &[name, text] : parametersAt(task, 0))
        header.push_back(name);
    header.push_back("link");
    std::string out = row(header);
    for (size_t i = 0; i < roster.size(); ++i) {
        std::vector<std::string> fields{roster[i].id, roster[i].name};
        for (const auto &[name, text] : variants[i].parameters)
            fields.push_back(text);
        fields.push_back(studentLink(base, task, variants[i]));
        out += row(fields);
    }
    return out;
}

// The layout is the one checkAnswers reads back: each quantity has a second column named after it
// with " tolerance" added.
std::string keyCsv(const ClassTask &task, const std::vector<Student> &roster, const std::vector<Variant> &variants)
{
    std::vector<std::string> header{"id", "name"};
    for (const AskedQuantity &a : task.asked) {
        header.push_back(a.key);
        header.push_back(a.key + " tolerance");
    }
    std::string out = row(header);
    for (size_t i = 0; i < roster.size(); ++i) {
        std::vector<std::string> fields{roster[i].id, roster[i].name};
        for (size_t k = 0; k < task.asked.size(); ++k) {
            fields.push_back(exactNumber(variants[i].answers[k]));
            // The task's own text is written, such as "2%", because the percent sign is what marks
            // the tolerance as relative when the key is read.
            fields.push_back(task.asked[k].tolerance.text);
        }
        out += row(fields);
    }
    return out;
}

std::string moodleXml(const ClassTask &task, const std::vector<Variant> &variants, const std::string &base)
{
    const std::vector<const Variant *> items = distinctVariants(variants);
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
    for (size_t k = 0; k < task.asked.size(); ++k) {
        const AskedQuantity &asked = task.asked[k];
        // The displayed name is taken from the first variant; with no variants the key stands in
        // for it.
        const std::string name = items.empty() ? asked.key : items.front()->names[k];
        out += "<!-- question: " + std::to_string(k + 1) + "  -->\n";
        out += "  <question type=\"calculated\">\n";
        out += "    <name>\n" + writeText(task.title + ": " + asked.key, 3) + "    </name>\n";
        out += "    <questiontext format=\"html\">\n" + writeText(questionText(task, k, name, base), 3) +
               "    </questiontext>\n";
        out += "    <generalfeedback format=\"html\">\n" + writeText("", 3) + "    </generalfeedback>\n";
        out += "    <defaultgrade>1.0000000</defaultgrade>\n";
        out += "    <penalty>0.3333333</penalty>\n";
        out += "    <hidden>0</hidden>\n";
        out += "    <idnumber></idnumber>\n";
        out += "    <synchronize>0</synchronize>\n";
        out += "    <single>0</single>\n";
        out += "    <answernumbering>abc</answernumbering>\n";
        out += "    <shuffleanswers>0</shuffleanswers>\n";
        for (const char *feedback : {"correctfeedback", "partiallycorrectfeedback", "incorrectfeedback"})
            out += std::string("    <") + feedback + ">\n" + writeText("", 3) + "    </" + feedback + ">\n";
        out += "<answer fraction=\"100\">\n";
        // The answer is a bare wildcard, not a formula: Moodle looks the engine's value up in the
        // dataset and computes nothing itself.
        out += writeText("{" + answerName(asked) + "}");
        // A relative tolerance is written as a fraction, so "2%" gives 0.02 with type 1, and
        // "0.01" gives 0.01 with type 2.
        out += "    <tolerance>" + exactText(asked.tolerance.amount) + "</tolerance>\n";
        // Moodle's tolerance types: 1 relative, 2 nominal.
        out += std::string("    <tolerancetype>") + (asked.tolerance.relative ? "1" : "2") + "</tolerancetype>\n";
        out += "    <correctanswerformat>2</correctanswerformat>\n";
        out += "      <correctanswerlength>4</correctanswerlength>\n";
        out += "      <feedback format=\"html\">\n" + writeText("", 4) + "      </feedback>\n";
        out += "    </answer>\n";
        out += "    <unitgradingtype>0</unitgradingtype>\n";
        out += "    <unitpenalty>0.1000000</unitpenalty>\n";
        out += "    <showunits>3</showunits>\n";
        out += "    <unitsleft>0</unitsleft>\n";
        out += "<dataset_definitions>\n";
        // Every question carries its own copy of the parameter datasets, as they are declared
        // private to it.
        for (size_t p = 0; p < task.varied.size(); ++p) {
            std::vector<std::string> values;
            // A variant's parameters list the fixed ones first, then the varied ones in the task's
            // order. With two fixed parameters, the first varied one is parameters[2].
            for (const Variant *v : items)
                values.push_back(v->parameters[task.fixed.size() + p].second);
            out += datasetDefinition(task.varied[p].name, values, task.varied[p].decimals);
        }
        std::vector<std::string> answers;
        for (const Variant *v : items)
            answers.push_back(exactNumber(v->answers[k]));
        // The 6 goes only into the definition's decimals field; the answers themselves are already
        // written by exactNumber.
        out += datasetDefinition(answerName(asked), answers, 6);
        out += "</dataset_definitions>\n";
        out += "  </question>\n";
    }
    return out + "</quiz>\n";
}
