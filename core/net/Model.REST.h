#pragma once
// Types shared by the REST request builder, its executor and the request itself.
#include <QString>

enum class TRESTRequestType {
    RequestNone,
    RequestGET,
    RequestPOST,
    RequestPUT,
    RequestDELETE,
};

enum class TRESTBodyType {
    BodyTextPlain,
    BodyTextHTML,
    BodyJSON,
    BodyFormURLEncoded,
};

struct TRESTRequestDTO
{
    TRESTRequestType RequestType = TRESTRequestType::RequestNone;
    TRESTBodyType BodyType = TRESTBodyType::BodyTextPlain;
    QString BaseURL;
    QString Endpoint;
    QString Parameters;    // a ready query string, without the "?"
    QString Authorization; // the whole header value
    QString UserAgent;
    QString Body;
};

struct TRESTResponseDTO
{
    qint32 StatusCode = 0;
    TRESTBodyType BodyType = TRESTBodyType::BodyTextPlain;
    QString Body;
};
