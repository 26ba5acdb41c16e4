#pragma once

#include <stdexcept>

// A support call made while there is no server or no session: raised before
// anything is sent.
class SupportNotLoggedIn : public std::runtime_error
{
public:
    SupportNotLoggedIn()
        : std::runtime_error("not_logged_in")
    {
    }
};
