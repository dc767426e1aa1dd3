#pragma once

// Whatever long operation can be stopped by the user exposes this flag; the progress dialog
// implements it, tests use a plain double.
class ICancelSource
{
public:
    virtual ~ICancelSource() = default;
    virtual bool IsCancel() const = 0;
};
