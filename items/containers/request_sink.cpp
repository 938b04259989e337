#include "items/containers/request_sink.h"

#include "net/client.h"

namespace items {

void SendRequest(const IRequestSink::IMessageData& message) {
    if (IRequestSink* sink = IRequestSink::Instance.get()) {
        sink->SendMessage(message);
        return;
    }
    if (net::Client* client = net::Client::Instance.get())
        client->SendMessage(message);
}

}  // namespace items
