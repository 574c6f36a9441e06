/*
 * Supplies both ends of a LISS exchange for tests. A test queues answers with Reply, points the
 * client at Url and later looks at Bodies and Heads, while the sockets are served by Qt signals
 * and so need a running event loop. LissRecordsAnswer writes a reply body in the form the client
 * receives, and TLissRequest::Read takes a request's XML apart for comparison.
 */
#pragma once
// A loopback HTTP server for the LISS tests: answers each request with the next canned reply (status,
// body, delay before answering) and keeps every request body it received.
#include <QByteArray>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <deque>

// The member order matters: Reply fills this by position, although its own parameters start with
// the body.
struct TCannedReply {
  int status = 200;
  QByteArray body;
  int delayMs = 0;
};

class TLissLoopbackServer {
public:
  // The handlers capture this, so the object has to stay alive while connections are being served.
  TLissLoopbackServer() {
    QObject::connect(&fServer, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* socket = fServer.nextPendingConnection()) {
        // One buffer per connection, because a request may arrive in several pieces. It lives
        // until the socket disconnects.
        auto* pending = new QByteArray;
        QObject::connect(socket, &QTcpSocket::disconnected, socket, [socket, pending] {
          delete pending;
          socket->deleteLater();
        });
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, pending] {
          *pending += socket->readAll();
          const qsizetype end = pending->indexOf("\r\n\r\n");
          if (end < 0) return;
          const QByteArray head = pending->left(end).toLower();
          const qsizetype at = head.indexOf("content-length:");
          // Skips the 15 characters of "content-length:" and reads up to the end of that header
          // line. The head was put in lower case, so the client's spelling does not matter.
          // Without the header the length is 0.
          const int length = at < 0 ? 0 : head.mid(at + 15, head.indexOf('\r', at) - at - 15).trimmed().toInt();
          // Waits for the rest of the body. With the head ending at offset 100 and a length of 42,
          // the request is complete at 146 bytes, 4 of them the blank line's.
          if (pending->size() < end + 4 + length) return;
          // Head and body are stored together and before any delay, so equal indexes in Heads and
          // Bodies belong to the same request, even one whose answer is still waiting.
          fHeads << pending->left(end);
          fBodies << pending->mid(end + 4, length);
          pending->clear();
          // Copied before pop_front, which destroys the queue's own element.
          const TCannedReply reply = fReplies.empty() ? TCannedReply{404, "none left"} : fReplies.front();
          if (!fReplies.empty()) fReplies.pop_front();
          // The socket is the timer's context, so a client that gives up during the delay and
          // loses its socket gets no late write.
          QTimer::singleShot(reply.delayMs, socket, [socket, reply] {
            socket->write("HTTP/1.1 " + QByteArray::number(reply.status) + " X\r\nContent-Type: text/xml\r\n"
                          "Content-Length: " + QByteArray::number(reply.body.size()) +
                          "\r\nConnection: close\r\n\r\n" + reply.body);
            // Qt sends the bytes still waiting to be written before it closes the connection.
            socket->disconnectFromHost();
          });
        });
      }
    });
    // No port is given, so the system picks a free one; Url reports it.
    fServer.listen(QHostAddress::LocalHost);
  }
  void Reply(const QByteArray& ABody, int AStatus = 200, int ADelayMs = 0) { fReplies.push_back({AStatus, ABody, ADelayMs}); }
  QString Url() const { return QString("http://127.0.0.1:%1/liss").arg(fServer.serverPort()); }
  const QList<QByteArray>& Bodies() const { return fBodies; }
  const QList<QByteArray>& Heads() const { return fHeads; }

private:
  QTcpServer fServer;
  std::deque<TCannedReply> fReplies;
  QList<QByteArray> fHeads, fBodies;
};

// An XML-RPC answer holding an array of structs, each member a (name, type, text) triple.
struct TLissMember {
  const char* name;
  const char* type;
  QString text;
};
// Names and texts go in as they stand, so a text with an ampersand or angle bracket must arrive
// already escaped. An empty list gives an answer with an empty array.
inline QByteArray LissRecordsAnswer(const QList<QList<TLissMember>>& ARecords) {
  QByteArray out = "<?xml version=\"1.0\"?><methodResponse><params><param><value><array><data>";
  for (const auto& record : ARecords) {
    out += "<value><struct>";
    for (const TLissMember& m : record)
      out += QByteArray("<member><name>") + m.name + "</name><value><" + m.type + ">" + m.text.toUtf8() + "</" +
             m.type + "></value></member>";
    out += "</struct></value>";
  }
  return out + "</data></array></value></param></params></methodResponse>";
}

#include <QMap>
#include <QString>
#include <pugixml.hpp>

// A request as its tests read it: the named parameters (name -> type and text) and the structs of its
// array, each member as "name" -> "text".
struct TLissRequest {
  QMap<QString, QString> named;  // "name" -> "type:text"
  QList<QMap<QString, QString>> records;
  QStringList memberOrder;  // the first record's member names in order
  static TLissRequest Read(const QString& AText) {
    TLissRequest request;
    pugi::xml_document document;
    const QByteArray bytes = AText.toUtf8();
    document.load_buffer(bytes.constData(), size_t(bytes.size()));
    for (pugi::xml_node param : document.child("methodCall").child("params").children("param")) {
      const pugi::xml_node value = param.child("value");
      // A parameter with a name holds one scalar, stored for example as "int:2027". The loop below
      // finds nothing in it, since pugixml treats the missing array as an empty node.
      if (param.child("name")) {
        const pugi::xml_node scalar = value.first_child();
        request.named.insert(QString::fromUtf8(param.child_value("name")),
                             QString::fromUtf8(scalar.name()) + ':' + QString::fromUtf8(scalar.child_value()));
      }
      for (pugi::xml_node record : value.child("array").child("data").children("value")) {
        QMap<QString, QString> members;
        for (pugi::xml_node member : record.child("struct").children("member")) {
          const QString name = QString::fromUtf8(member.child_value("name"));
          members.insert(name, QString::fromUtf8(member.child("value").first_child().child_value()));
          // The record is appended after its members are read, so the list is empty during the
          // first record alone.
          if (request.records.isEmpty()) request.memberOrder << name;
        }
        request.records << members;
      }
    }
    return request;
  }
};
