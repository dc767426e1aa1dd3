/*
 * Counts a PDF's pages with a throwaway Ghostscript instance and answers the `--count` request
 * with that number. countPagesMode reads and checks the request, then asks countWith with the
 * current reader and, only if that finds nothing, with the older one. countWith captures the
 * interpreter's stdout in a string and reads the count from the text after a marker it printed
 * itself.
 */
#include "PageCount.h"

#include "HelperIo.h"
#include "PostScript.h"
#include "RenderProtocol.h"

#include <cstdint>
#include <cstdlib>
#include <ghostscript/iapi.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

// stdout sink: appends everything to the std::string passed as the handle and reports all bytes
// taken.
int collect(void* handle, const char* text, int length)
{
    static_cast<std::string*>(handle)->append(text, static_cast<std::size_t>(length));
    return length;
}

// stderr sink: reports every byte as taken and keeps none of it.
int discard(void*, const char*, int length)
{
    return length;
}

// Printed just before the count, so the number can be told apart from anything else the
// interpreter writes.
constexpr const char* kMarker = "ORVANE-PAGES ";

// Pages the current reader (or, with `legacy`, the older one) finds; 0 when it finds none.
int countWith(bool legacy, const std::string& path, const std::string& password)
{
    void* instance = nullptr;
    if (gsapi_new_instance(&instance, nullptr) < 0 || instance == nullptr)
        return 0;
    std::string output;
    gsapi_set_stdio_with_handle(instance, nullptr, collect, discard, &output);
    gsapi_set_arg_encoding(instance, GS_ARG_ENCODING_UTF8);
    std::vector<std::string> args = {"orvane-gs-render", "-q", "-dSAFER", "-dNODISPLAY", "-dNOPAUSE", "-dBATCH"};
    if (legacy)
        args.push_back("-dNEWPDF=false");
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    int pages = 0;
    if (gsapi_init_with_args(instance, static_cast<int>(args.size()), argv.data()) >= 0) {
        // Reading is allowed for this one path only.
        gsapi_add_control_path(instance, GS_PERMIT_FILE_READING, path.c_str());
        std::string code = "<< ";
        if (!password.empty())
            code += "/PDFPassword " + psString(password) + ' ';
        // Path and password go in as hex strings. The count is printed after the marker, then the
        // document is closed.
        code += ">> begin " + psString(path) + " (r) file runpdfbegin (" + kMarker +
                ") print pdfpagecount = flush runpdfend end";
        int exitCode = 0;
        gsapi_run_string(instance, code.c_str(), 0, &exitCode);
        // The last marker is used. atoi gives 0 when no digits follow, which counts as none found.
        const std::size_t at = output.rfind(kMarker);
        if (at != std::string::npos)
            pages = std::atoi(output.c_str() + at + std::string(kMarker).size());
    }
    gsapi_exit(instance);
    gsapi_delete_instance(instance);
    return pages > 0 ? pages : 0;
}

} // namespace

// Exit status is 2 for a malformed request, 4 when the reply cannot be written, and 0 otherwise,
// even when no pages were found.
int countPagesMode(int in, int out)
{
    std::vector<std::string> fields;
    const auto readExact = [in](void* buffer, std::size_t length) { return HelperIo::readAll(in, buffer, length); };
    // The request needs exactly two fields, and the path must start with '/'. The password may be
    // empty.
    if (!RenderProtocol::decodeRequest(readExact, fields) || fields.size() != 2 || fields[0].empty() ||
        fields[0].front() != '/')
        return 2;
    // The current reader counts the pages a tree holds, whatever its /Count says; the older one
    // opens some files the current one refuses.
    int pages = countWith(false, fields[0], fields[1]);
    if (pages == 0)
        pages = countWith(true, fields[0], fields[1]);
    const std::int32_t value = pages;
    return HelperIo::writeAll(out, &value, sizeof value) ? 0 : 4;
}
