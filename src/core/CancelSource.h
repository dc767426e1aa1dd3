#pragma once

// Whatever long operation can be stopped by the user exposes this flag; the progress dialog
// implements it, tests use a plain double.
class CancelSource
{
public:
    virtual ~CancelSource() = default;
    virtual bool isCancelled() const = 0;
};
