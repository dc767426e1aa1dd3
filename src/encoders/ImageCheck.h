#pragma once

// Whether an image file is whole, read from its own structure before it gets its name, whoever
// wrote it (our encoders, or an interpreter device that does not report a failed write):
// PNG: every chunk's length and CRC, IHDR first, IEND last and at the very end;
// JPEG: every marker segment from SOI to an EOI that ends the file, through the entropy-coded data;
// BMP: header, pixel array and declared size against the file's size;
// TIFF (classic and BigTIFF): every directory of the chain, each strip or tile inside the file and
// not empty. Standard C++ and POSIX only: the render helpers link no Qt.

namespace ImageCheck
{

// True when the file open as `fd` is a whole PNG, JPEG, BMP or TIFF image.
bool isComplete(int fd);

// Directories (pages) of a whole TIFF file, 0 when it is not one.
int tiffPageCount(int fd);

} // namespace ImageCheck
