#include "core/util/UClassFuncoes.Datas.h"

#include "core/ui/DataDigitada.h"
#include "core/ui/uDateUtil.h"
#include "platform/EBase.h"
#include "platform/Relogio.h"

#include <QTime>

using namespace Qt::StringLiterals;

namespace UClassFuncoes::TFuncoes {

namespace {

int numeroOuZero(const QString &pTexto)
{
    return pTexto.trimmed().toInt(); // unreadable gives 0
}

QString doisDigitosClassFuncoesDatas(int pNumero)
{
    return QString::number(pNumero).rightJustified(2, u'0');
}

} // namespace

QString MontaAno(const QString &pData, int pAnoBase)
{
    const TDataCompletada data = completaData(QString(pData).replace(u'_', u' '), Relogio::hoje(),
                                              pAnoBase, TModoCompletaData::SoAno);
    if (data.anoIncompleto)
        throw EBase(u"Período inválido.\r"_s + data.texto);
    return data.texto;
}

QString MontaHora(const QString &pHora)
{
    return doisDigitosClassFuncoesDatas(numeroOuZero(pHora.mid(0, 2))) + u':'
           + doisDigitosClassFuncoesDatas(numeroOuZero(pHora.mid(3, 2)));
}

bool validaHora(const QString &pHora, QString &pMensagemRetorno)
{
    if (pHora.mid(0, 2).trimmed().size() < 2 || pHora.mid(3, 2).trimmed().size() < 2)
        return false;
    const QString texto = pHora.trimmed();
    const QTime hora = QTime::fromString(texto, texto.size() > 5 ? u"hh:mm:ss"_s : u"hh:mm"_s);
    if (hora.isValid())
        return true;
    pMensagemRetorno = u"Hora inválida"_s;
    return false;
}

bool ValidaData(QLineEdit *pData, const QString &pLabelData, bool pPermiteVazio, int pAnoBase)
{
    return validaCampoData(
        pData, [pAnoBase](const QString &pTexto) { return MontaAno(pTexto, pAnoBase); }, pLabelData,
        pPermiteVazio, {u" não pode ficar em branco. "_s, u" inválida. "_s});
}

bool ValidaDataIniFim(QLineEdit *pDataIni, QLineEdit *pDataFim, const QString &pLabelIni,
                      const QString &pLabelFim, const QString &pDataAtiva, bool, int pAnoBase,
                      bool pValidaDataIni)
{
    return validaPeriodo(pDataIni, pDataFim, pLabelIni, pLabelFim, pDataAtiva, pValidaDataIni,
                         [pAnoBase](const QString &pTexto) { return MontaAno(pTexto, pAnoBase); });
}

QString DataExtensa(const QDateTime &pData)
{
    const QDate dia = pData.date();
    return doisDigitosClassFuncoesDatas(dia.day()) + u" de "_s + NomeMes(dia.month()) + u" de "_s
           + QString::number(dia.year()).rightJustified(4, u'0');
}

QString NomeMes(int pMes)
{
    return TDateUtil::RetornaNomeMes(pMes);
}

} // namespace UClassFuncoes::TFuncoes
