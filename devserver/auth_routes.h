/*
 * Declares the handlers that connect the authentication paths to the shared context. Calling
 * install() registers them, after which the server calls them from its worker threads. Accounts
 * and QR state are reached through the context; the object's own state is the table of pending
 * hand-off codes.
 */
#pragma once

#include "httplib_fwd.h"

#include "account_directory.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

class DevContext;

// Sign-in, sign-up, token refresh and sign-out, QR sign-in and the hand-off
// to the web cabinet.
class AuthRoutes
{
public:
    explicit AuthRoutes(DevContext &context) : _context(context) {}
    void install(httplib::Server &server);

private:
    void _login(const httplib::Request &req, httplib::Response &res);
    void _register(const httplib::Request &req, httplib::Response &res);
    void _refresh(const httplib::Request &req, httplib::Response &res);
    void _logout(const httplib::Request &req, httplib::Response &res);
    void _passphraseLogin(const httplib::Request &req, httplib::Response &res);
    void _passphraseSignup(const httplib::Request &req, httplib::Response &res);
    void _oauthGoogle(const httplib::Request &req, httplib::Response &res);
    void _qrStart(const httplib::Request &req, httplib::Response &res);
    void _qrPoll(const httplib::Request &req, httplib::Response &res);
    void _qrApprove(const httplib::Request &req, httplib::Response &res);
    void _webHandoff(const httplib::Request &req, httplib::Response &res);
    void _handoffPage(const httplib::Request &req, httplib::Response &res);

    static void _answerSignIn(const AccountDirectory::SignInResult &result, httplib::Response &res);
    static bool _plausibleEmail(const std::string &email);

    // What a code stands for until it is redeemed; expiresAt is in seconds on DevClock's scale.
    struct Handoff
    {
        std::string accountId;
        std::string returnTo;
        std::int64_t expiresAt = 0;
    };

    // Held by reference, so the context must outlive this object.
    DevContext &_context;
    // Guards _handoffs; hold it for every access to the map.
    std::mutex _mutex;
    std::map<std::string, Handoff> _handoffs;
};
