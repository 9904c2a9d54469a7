/*
 * Stores a transaction's camera, operation, parameters, outgoing data and expected reply size; the
 * base reply handler does nothing.
 */
#include "camera/bwptpcommand.h"

BwPtpCommand::BwPtpCommand(BwPtpCameraControl *camera, quint16 operation, const QList<quint32> &parameters,
                           const QByteArray &dataOut, qint32 expectedSize)
    : camera(camera), operationCode(operation), expectedSize(expectedSize), dataOut(dataOut),
      parameters(parameters)
{
}

void BwPtpCommand::replyReady() {}
