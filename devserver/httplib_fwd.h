#pragma once

// The route groups name the server types in their headers only.
namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib
