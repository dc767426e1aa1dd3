#pragma once

// `orvane-gs-render --count`: Ghostscript's page count of one document, for files poppler cannot
// open (a damaged cross-reference table, a missing trailer) that the interpreter can still draw.
// Reads one request (fields: document path, password) from `in`, writes one int32 to `out`: the
// pages, 0 when the interpreter finds none or cannot open the document. Returns the exit status.
int countPagesMode(int in, int out);
