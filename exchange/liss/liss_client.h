#pragma once
// The LISS client: builds one XML-RPC method call at a time, posts it to the endpoint (directly on the
// user-interface thread, or on the marquee form's post thread for long calls) and reads the answer, either
// as records into the wizards' in-memory table or as the acknowledgement of a publish call.
#include <QString>

class TClientDataSet;

enum TLissDataType { dtInt, dtBoolean, dtString, dtDouble, dtDateTime, dtBase64 };

enum TMethodCall {
  mcHello,
  mcGetStudents,
  mcGetTeachers,
  mcGetSubjects,
  mcGetRooms,
  mcPublishTimetable,
  mcPublishDailyData,
  mcPublishClassMemberships,
  mcPublishClasses,
  mcPublishClassLists,
  mcPublishBellTimes,
  mcPublishDailyDeltas,
  mcPublishRooms,
  mcPublishEventsAndAbsences
};

QString MethodName(TMethodCall AMethod);  // "liss.hello" and so on
QString DataTypeElement(TLissDataType AKind);  // "int", "boolean", ...

// Where the readers look in a response.
class TXMLParseConfig {
public:
  TXMLParseConfig(const QString& AListNode, const QString& AItemNode, const QString& AHeadingNode,
                  const QString& AValueNode)
      : ListNode(AListNode), ItemNode(AItemNode), HeadingNode(AHeadingNode), ValueNode(AValueNode) {}
  QString ListNode, ItemNode, HeadingNode, ValueNode;
};

TXMLParseConfig* StandardXMLParseConfig();  // new; the caller owns it

// The exchange values of the current exchange, set by initialLISS.
extern QString strSchoolID, strUserName, strPassword, strLissVersion, strUserAgent, strLISSUrl;
// The body of the latest direct post, as UTF-8.
extern QByteArray methodReq;

void initialLISS(const QString& ASchoolID, const QString& AUserName, const QString& APassword, const QString& AUrl,
                 const QString& AUserAgent, const QString& ALissVersion);
// The whole request document of the method as text; the parameters come from the method's builder.
QString CreateXmlRequest(TMethodCall AMethod);
// A direct call; the response text, empty when the post failed (the failure has been shown).
QString setMethodCall(TMethodCall AMethod);
// A long call on the marquee form's post thread; the response text, empty when the post failed.
QString SetLongMethodPost(TMethodCall AMethod, const QString& AActionTitle);

// The records of a getter's answer into the table (LissRecords()); true when at least one record was read.
bool ParseLISSMethodResponse(const QString& AResponse, const TXMLParseConfig* AConfig);
// True when a publish call's answer is XML-RPC without a fault; a fault is shown.
bool ParseLISSSetResponse(const QString& AResponse, const TXMLParseConfig* AConfig);

// Operations the parameter builders append with, below the cursor of their kind.
void CreateParameters();
void AuthorisationObject();
void AddParametersValueName(TLissDataType AKind, const QString& AName, const QString& AValue);
void AddParametersArray();
void AddParametersStruct();
void AddStruct();
void AddStructsMembersValue(TLissDataType AKind, const QString& AName, const QString& AValue);
void AddStructsMembers(TLissDataType AKind, const QString& AName, const QString& AValue);
void checkXmlNodeType(TLissDataType AKind);

// Where the records reader writes: the import wizard's source table.
TClientDataSet* LissRecords();
// Shown when a post fails.
QString LissTimedOutMessage();
