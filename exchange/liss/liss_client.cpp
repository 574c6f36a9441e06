/*
 * Builds an XML-RPC request as a pugixml tree, posts it and turns the answer into a table or a
 * yes/no result. initialLISS must run first, because the builders and posts read the exchange
 * values it stores in globals. CreateXmlRequest starts a fresh document and calls the method's
 * builder, which appends through the Add functions; these share file-level cursors, so only one
 * request can be built at a time. setMethodCall posts directly with a nested event loop, while
 * SetLongMethodPost hands the work to the marquee form. The response text then goes to
 * ParseLISSMethodResponse for records or ParseLISSSetResponse for an acknowledgement.
 */
#include "exchange/liss/liss_client.h"

#include "platform/http_setup.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>
#include <QHash>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QTimer>
#include <memory>
#include <pugixml.hpp>
#include <sstream>

#include "core/messages.h"
#include "core/progress.h"
#include "core/project.h"
#include "exchange/import/import_readers.h"
#include "exchange/liss/liss_requests_do.h"
#include "exchange/liss/liss_requests_td.h"
#include "platform/client_data_set.h"
#include "ui/dialogs/liss_request.h"
#include "ui/dialogs/marquee_progress_form.h"

QString strSchoolID, strUserName, strPassword, strLissVersion, strUserAgent, strLISSUrl;
QByteArray methodReq;

namespace {

// The request document and its cursors: each names the element of its kind appended last.
pugi::xml_document XmlDocument;
bool XmlDocumentMade = false;
// These are light handles into XmlDocument, which owns the nodes. A reset of the document
// invalidates them, so CreateXmlRequest reassigns or nulls them all; pugixml ignores an append to
// a null handle and returns another null one.
pugi::xml_node XmlDocumentRoot, XmlMethod, XmlParams, XmlParam, XmlName, XmlValue, XmlType, XmlArray, XmlData,
    XmlStuct, XmlMember;

bool OnUserInterfaceThread() {
  return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

// Progress steps of the builders: only the user-interface thread may touch the progress form.
void StepProgress() {
  if (OnUserInterfaceThread()) Progress().PBarPosUp();
}

void SetText(pugi::xml_node ANode, const QString& AText) {
  if (!AText.isEmpty()) ANode.text().set(AText.toUtf8().constData());
}

// Moves XmlValue to the new element before checkXmlNodeType, which appends the type element below
// XmlValue and leaves it in XmlType for the text. With dtInt and "7" the result is a value element
// holding an int element with the text 7.
pugi::xml_node AppendScalar(pugi::xml_node AParent, TLissDataType AKind, const QString& AValue) {
  XmlValue = AParent.append_child("value");
  checkXmlNodeType(AKind);
  SetText(XmlType, AValue);
  return XmlValue;
}

void AppendMember(TLissDataType AKind, const QString& AName, const QString& AValue) {
  XmlMember = XmlStuct.append_child("member");
  XmlName = XmlMember.append_child("name");
  SetText(XmlName, AName);
  AppendScalar(XmlMember, AKind, AValue);
}

QString ToText(const pugi::xml_document& ADocument) {
  std::ostringstream out;
  // SetText adds no text node for an empty value; the no-empty-element flag then writes an opening
  // and a closing tag instead of one self-closing tag.
  ADocument.save(out, "  ", pugi::format_indent | pugi::format_no_empty_element_tags, pugi::encoding_utf8);
  QString text = QString::fromUtf8(out.str());
  while (text.endsWith('\n')) text.chop(1);
  return text;
}

// The parameter builder of a method in the current module; null when the request holds only its name.
using TBuilder = void (*)();
// A publish method with a variant per module gives null outside TD and DOM, so its request then
// holds the method name alone and no params element.
TBuilder BuilderOf(TMethodCall AMethod) {
  const TModule module = ProjectModule();
  switch (AMethod) {
    case mcHello: return nullptr;
    case mcGetStudents: return GetStudents;
    case mcGetTeachers: return GetTeachers;
    case mcGetSubjects: return GetSubjects;
    case mcGetRooms: return GetRooms;
    case mcPublishTimetable: return module == TD ? PublishTimetableTD : module == DOM ? PublishTimetableDO : nullptr;
    case mcPublishDailyData: return PublishDailyData;
    case mcPublishClassMemberships:
      return module == TD ? PublishClassMembershipsTD : module == DOM ? PublishClassMembershipsDO : nullptr;
    case mcPublishClasses: return PublishClasses;
    case mcPublishClassLists: return PublishClassLists;
    case mcPublishBellTimes: return PublishBellTimes;
    case mcPublishDailyDeltas: return PublishDailyDeltas;
    case mcPublishRooms: return PublishRooms;
    case mcPublishEventsAndAbsences: return PublishEventsAndAbsences;
  }
  return nullptr;
}

// Relies on mcHello and mcPublishEventsAndAbsences being the first and last enumerators.
// BuildForPost needs the check before its cast, since MethodName indexes its array unchecked: 13
// passes, 14 gives an empty request.
bool KnownMethod(int AMethod) { return AMethod >= mcHello && AMethod <= mcPublishEventsAndAbsences; }

QString BuildForPost(int AMethod) {
  return KnownMethod(AMethod) ? CreateXmlRequest(TMethodCall(AMethod)) : QString();
}

// The text of an XML-RPC value: its scalar element's text, or its own text for an untyped value.
QString ValueText(pugi::xml_node AValue) {
  // parse_default drops text that is only white space, so in an indented answer the first child is
  // still the type element. A missing value gives null handles here and ends as an empty string.
  const pugi::xml_node scalar = AValue.first_child();
  if (scalar && scalar.type() == pugi::node_element) return QString::fromUtf8(scalar.child_value());
  return QString::fromUtf8(AValue.child_value());
}

// The element naming a value's kind; "string" for an untyped value, as XML-RPC reads it.
QString ValueKind(pugi::xml_node AValue) {
  const pugi::xml_node scalar = AValue.first_child();
  return scalar && scalar.type() == pugi::node_element ? QString::fromUtf8(scalar.name()) : QStringLiteral("string");
}

// A column's kind by the element that types the first record's member.
enum class TColumnKind { Text, Integer, Boolean, Double, DateTime };

TColumnKind GetDataType(const QString& AElement) {
  if (AElement == u"int" || AElement == u"i4") return TColumnKind::Integer;
  if (AElement == u"boolean") return TColumnKind::Boolean;
  if (AElement == u"double") return TColumnKind::Double;
  if (AElement == u"dateTime.iso8601") return TColumnKind::DateTime;
  return TColumnKind::Text;
}

TCDSField FieldOf(const QString& AName, TColumnKind AKind) {
  switch (AKind) {
    case TColumnKind::Integer: return {AName, TCDSFieldType::Integer, 0};
    case TColumnKind::Boolean: return {AName, TCDSFieldType::Boolean, 0};
    // The size matches the cut to 255 characters in Convert; change both together.
    case TColumnKind::Text: return {AName, TCDSFieldType::Text, 255};
    default: return {AName, TCDSFieldType::Any, 0};  // a number or a date-time as its value
  }
}

struct TColumn {
  QString name;
  TColumnKind kind;
};

// The member's text as the column's kind; false when it does not convert. An empty value is null.
bool Convert(const TColumn& AColumn, const QString& AText, QVariant& AValue) {
  // Text is neither trimmed nor turned into null: an empty string stays an empty string, and only
  // the length is limited.
  if (AColumn.kind == TColumnKind::Text) {
    AValue = AText.left(255);
    return true;
  }
  const QString text = AText.trimmed();
  if (text.isEmpty()) {
    AValue = QVariant();
    return true;
  }
  bool ok = false;
  switch (AColumn.kind) {
    case TColumnKind::Integer: AValue = text.toInt(&ok); break;
    case TColumnKind::Boolean: {
      const QString lower = text.toLower();
      // Anything but these four spellings fails, in whatever case: "TRUE" is true, "yes" is an
      // error. AValue is set to false even then, so the caller must look at the result first.
      ok = lower == u"0" || lower == u"1" || lower == u"true" || lower == u"false";
      AValue = lower == u"1" || lower == u"true";
      break;
    }
    case TColumnKind::DateTime: {
      // XML-RPC writes 20260214T08:30:00; some servers leave out the colons or write ISO 8601.
      QDateTime value = QDateTime::fromString(text, QStringLiteral("yyyyMMdd'T'HH:mm:ss"));
      if (!value.isValid()) value = QDateTime::fromString(text, QStringLiteral("yyyyMMdd'T'HHmmss"));
      if (!value.isValid()) value = QDateTime::fromString(text, Qt::ISODate);
      ok = value.isValid();
      AValue = value;
      break;
    }
    default: AValue = text.toDouble(&ok); break;
  }
  return ok;
}

}  // namespace

QString MethodName(TMethodCall AMethod) {
  // Indexed by TMethodCall, so the order must follow the enumerators. A new method needs its name
  // at the same place, a case in BuilderOf and, when added at the end, a new upper bound in
  // KnownMethod.
  static const char* const names[] = {"liss.hello",
                                      "liss.getStudents",
                                      "liss.getTeachers",
                                      "liss.getSubjects",
                                      "liss.getRooms",
                                      "liss.publishTimetable",
                                      "liss.publishDailyData",
                                      "liss.publishClassMemberships",
                                      "liss.publishClasses",
                                      "liss.publishClassLists",
                                      "liss.publishBellTimes",
                                      "liss.publishDailyDeltas",
                                      "liss.publishRooms",
                                      "liss.publishEventsAndAbsences"};
  return QString::fromLatin1(names[AMethod]);
}

QString DataTypeElement(TLissDataType AKind) {
  static const char* const elements[] = {"int", "boolean", "string", "double", "dateTime.iso8601", "base64"};
  return QString::fromLatin1(elements[AKind]);
}

TXMLParseConfig* StandardXMLParseConfig() {
  // ParseLISSMethodResponse uses only the first of these paths, to find the array; it reaches
  // records and members by fixed element names.
  return new TXMLParseConfig(QStringLiteral("//methodResponse/params/param/value/array"), QStringLiteral(".//value"),
                             QStringLiteral(".//name"), QStringLiteral(".//value"));
}

QString LissTimedOutMessage() { return QStringLiteral("Response from the LISS server timed out"); }

TClientDataSet* LissRecords() { return ADOTableWiz.get(); }

void initialLISS(const QString& ASchoolID, const QString& AUserName, const QString& APassword, const QString& AUrl,
                 const QString& AUserAgent, const QString& ALissVersion) {
  StepProgress();
  strSchoolID = ASchoolID;
  strUserName = AUserName;
  strPassword = APassword;
  strLISSUrl = AUrl;
  strUserAgent = AUserAgent;
  strLissVersion = ALissVersion;
  methodReq.clear();
  InstallLissRequestBuilder(BuildForPost);  // the marquee form's post thread builds through the client
}

QString CreateXmlRequest(TMethodCall AMethod) {
  if (XmlDocumentMade) XmlDocument.reset();
  XmlDocumentMade = true;
  pugi::xml_node declaration = XmlDocument.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "UTF-8";
  XmlDocumentRoot = XmlDocument.append_child("methodCall");
  XmlMethod = XmlDocumentRoot.append_child("methodName");
  // Clears what the previous request left, so a builder that skips CreateParameters or
  // AddParametersArray appends to nothing instead of to destroyed nodes.
  XmlParams = XmlParam = XmlName = XmlValue = XmlType = XmlArray = XmlData = XmlStuct = XmlMember = pugi::xml_node();
  const QString name = MethodName(AMethod);
  if (AMethod != mcPublishClassMemberships && OnUserInterfaceThread()) {
    Progress().PBarCaption(name);
    Progress().PBarPosUp();
  }
  SetText(XmlMethod, name);
  if (const TBuilder builder = BuilderOf(AMethod)) builder();
  return ToText(XmlDocument);
}

void CreateParameters() {
  XmlParams = XmlDocumentRoot.append_child("params");
  StepProgress();
}

// Needs CreateParameters first. Its struct becomes the one that members go to, so a builder with a
// struct parameter of its own must open that before it adds members.
void AuthorisationObject() {
  StepProgress();
  AddParametersStruct();
  AddStructsMembersValue(dtString, QStringLiteral("School"), strSchoolID);
  AddStructsMembersValue(dtString, QStringLiteral("UserName"), strUserName);
  AddStructsMembersValue(dtString, QStringLiteral("Password"), strPassword);
  AddStructsMembersValue(dtInt, QStringLiteral("LissVersion"), strLissVersion);  // as entered
  AddStructsMembersValue(dtString, QStringLiteral("UserAgent"), strUserAgent);
}

void AddParametersValueName(TLissDataType AKind, const QString& AName, const QString& AValue) {
  XmlParam = XmlParams.append_child("param");
  XmlName = XmlParam.append_child("name");
  SetText(XmlName, AName);
  AppendScalar(XmlParam, AKind, AValue);
}

// Moves XmlData but not XmlStuct. Until AddStruct opens a record, members would still go into the
// struct before it, such as the authorisation.
void AddParametersArray() {
  XmlParam = XmlParams.append_child("param");
  XmlValue = XmlParam.append_child("value");
  XmlArray = XmlValue.append_child("array");
  XmlData = XmlArray.append_child("data");
}

void AddParametersStruct() {
  XmlParam = XmlParams.append_child("param");
  XmlValue = XmlParam.append_child("value");
  XmlStuct = XmlValue.append_child("struct");
}

void AddStruct() {
  XmlValue = XmlData.append_child("value");
  XmlStuct = XmlValue.append_child("struct");
}

void AddStructsMembersValue(TLissDataType AKind, const QString& AName, const QString& AValue) {
  AppendMember(AKind, AName, AValue);
}

void AddStructsMembers(TLissDataType AKind, const QString& AName, const QString& AValue) {
  AppendMember(AKind, AName, AValue);
}

void checkXmlNodeType(TLissDataType AKind) {
  XmlType = XmlValue.append_child(DataTypeElement(AKind).toLatin1().constData());
}

namespace {

// Every LISS request carries the password: never over plain http but to this computer.
bool RefusedWithoutTls() {
  if (Platform::MayCarrySecret(QUrl(strLISSUrl))) return false;
  ShowInfo(Platform::PlainHttpSecretRefusal(QUrl(strLISSUrl), QStringLiteral("LISS Server URL")));
  return true;
}

}  // namespace

QString setMethodCall(TMethodCall AMethod) {
  if (RefusedWithoutTls()) return QString();
  const QString request = CreateXmlRequest(AMethod);
  if (request.isEmpty()) return QString();
  // The client set-up of the long posts, proxy rule included.
  TmarqueeProgressF* form = GetMarqueeProgressF();
  form->InitialiseHttp(strUserAgent);
  const THttpClientSettings client = form->idhtp1;
  methodReq = request.toUtf8();

  QNetworkAccessManager manager;
  if (client.useProxy) manager.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), 8888));
  QNetworkRequest post{QUrl(strLISSUrl)};
  post.setRawHeader("Accept", client.accept.toUtf8());
  post.setHeader(QNetworkRequest::UserAgentHeader, client.userAgent);
  post.setHeader(QNetworkRequest::ContentTypeHeader, client.contentType + "; charset=" + client.charset);
  post.setRawHeader("Connection", "Keep-Alive");
  post.setTransferTimeout(client.readTimeout);
  // Declared after the manager so that it is destroyed first: the manager is the parent of its
  // replies and would otherwise delete this one too.
  std::unique_ptr<QNetworkReply> reply(manager.post(post, methodReq));
  QEventLoop loop;  // the user interface goes on while the server answers
  bool answered = false;
  // Set when the headers arrive. From then on the connect limit no longer applies, and only the
  // transfer timeout guards the body.
  QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, &loop, [&answered] { answered = true; });
  QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
  // The loop is the timer's context object, so the lambda cannot run after this function has
  // returned, when reply and answered are gone.
  QTimer::singleShot(client.connectTimeout, &loop, [&reply, &answered] {
    if (!answered && reply->isRunning()) reply->abort();
  });
  // A reply that has already finished will not emit finished again, and exec would then wait
  // without end.
  if (reply->isRunning()) loop.exec();
  // The attribute is missing when no HTTP answer came, which toInt turns into 0. The status is
  // tested before the reply's error, so a 500 is reported by its number.
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  QString failure;
  if (status != 0 && (status < 200 || status > 299))
    failure = QStringLiteral("the server answered with status %1").arg(status);
  else if (reply->error() != QNetworkReply::NoError || status == 0)
    failure = reply->errorString();
  if (!failure.isEmpty()) {
    ShowInfo(LissTimedOutMessage() + "\r" + failure);
    return QString();
  }
  return QString::fromUtf8(reply->readAll());
}

// The form gets the method, not a finished document; BuildForPost makes that on the post thread
// from the shared globals, so no initialLISS or CreateXmlRequest may run meanwhile.
QString SetLongMethodPost(TMethodCall AMethod, const QString& AActionTitle) {
  if (RefusedWithoutTls()) return QString();
  InstallLissRequestBuilder(BuildForPost);
  if (!ExecuteWebPost(strUserAgent, strLISSUrl, AMethod, AActionTitle, QStringLiteral("Processing web export to LISS")))
    return QString();
  return _webResponse;
}

// The first record fixes the columns, their order and their kinds. A member that appears only in a
// later record is skipped, and one value that cannot be converted rejects the whole answer.
bool ParseLISSMethodResponse(const QString& AResponse, const TXMLParseConfig* AConfig) {
  ADOTableWiz.reset();  // every read replaces the table, also a failed one
  if (AResponse.isEmpty() || !AConfig) return false;
  pugi::xml_document document;
  const QByteArray bytes = AResponse.toUtf8();
  if (!document.load_buffer(bytes.constData(), size_t(bytes.size()), pugi::parse_default, pugi::encoding_utf8))
    return false;
  pugi::xml_node list;
  try {
    list = document.select_node(AConfig->ListNode.toUtf8().constData()).node();
  } catch (const pugi::xpath_exception&) {
    return false;
  }
  if (!list) return false;
  // One record per value of the array's data; its members are read by name, so records that leave out or
  // reorder members keep their values in the right columns.
  QList<pugi::xml_node> records;
  for (pugi::xml_node record : list.child("data").children("value")) records << record;
  if (records.isEmpty()) return false;

  QList<TColumn> columns;
  QHash<QString, int> columnOf;
  QList<TCDSField> fields;
  for (pugi::xml_node member : records.first().child("struct").children("member")) {
    const QString name = QString::fromUtf8(member.child_value("name"));
    // The first of two members with one name decides the column's kind; when the values are read
    // below, the last one wins.
    if (columnOf.contains(name)) continue;
    const TColumnKind kind = GetDataType(ValueKind(member.child("value")));
    columnOf.insert(name, int(columns.size()));
    columns << TColumn{name, kind};
    fields << FieldOf(name, kind);
  }
  if (columns.isEmpty()) return false;

  auto table = std::make_unique<TClientDataSet>(fields);
  for (pugi::xml_node record : records) {
    // Starts as nulls, one per column, so a member the record leaves out stays null in the table.
    QVariantList values(columns.size());
    for (pugi::xml_node member : record.child("struct").children("member")) {
      const auto at = columnOf.constFind(QString::fromUtf8(member.child_value("name")));
      if (at == columnOf.constEnd()) continue;
      const TColumn& column = columns[*at];
      const QString text = ValueText(member.child("value"));
      QVariant value;
      if (!Convert(column, text, value)) {
        ShowError("The LISS Server sent \"" + text + "\" for " + column.name + ", which could not be read.");
        // The table is still local here, so it is freed and LissRecords() stays null, even if
        // earlier records were fine.
        return false;
      }
      values[*at] = value;
    }
    table->AppendRecord(values);
  }
  table->First();
  ADOTableWiz = std::move(table);
  return ADOTableWiz->RecordCount() > 0;
}

// Success needs a methodResponse with params and no fault. The checks rely on pugixml returning a
// null node for a child of a null node, so a text that did not load falls through to the general
// error. The config only has to be non-null.
bool ParseLISSSetResponse(const QString& AResponse, const TXMLParseConfig* AConfig) {
  if (AResponse.isEmpty() || !AConfig) return false;
  pugi::xml_document document;
  const QByteArray bytes = AResponse.toUtf8();
  const bool loaded =
      bool(document.load_buffer(bytes.constData(), size_t(bytes.size()), pugi::parse_default, pugi::encoding_utf8));
  const pugi::xml_node response = loaded ? document.child("methodResponse") : pugi::xml_node();
  const pugi::xml_node fault = response.child("fault");
  if (response && !fault) {
    if (response.child("params")) return true;
  }
  if (!fault) {
    // Not an XML-RPC answer (an error page, a proxy's notice): the call cannot be taken as done.
    ShowError(QStringLiteral("The LISS Server responded with an error"));
    return false;
  }
  // A standard fault has three value elements: the outer one around the struct, faultCode's and
  // faultString's. Index 2 is therefore the message, and fewer than three leaves only the general
  // text.
  const pugi::xpath_node_set values = fault.select_nodes(".//value");
  if (values.size() < 3)
    ShowError(QStringLiteral("The LISS Server responded with an error"));
  else
    ShowError(QStringLiteral("The LISS Server responded with the following error") + "\r" +
              ValueText(values[2].node()));
  return false;
}
