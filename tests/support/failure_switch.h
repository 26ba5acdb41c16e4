#pragma once

// Failure injection for the in-memory stores: never (the default), only the
// next operation, or every operation until switched back.
class FailureSwitch
{
public:
    void never() { _mode = Mode::Never; }
    void once() { _mode = Mode::Once; }
    void always() { _mode = Mode::Always; }

    // Whether the operation at hand must fail; a one-shot failure is used up.
    bool trip()
    {
        if (_mode == Mode::Once) {
            _mode = Mode::Never;
            return true;
        }
        return _mode == Mode::Always;
    }

private:
    enum class Mode { Never, Once, Always };

    Mode _mode = Mode::Never;
};
