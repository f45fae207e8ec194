#include "core/funcoes/funcoes.DatasDigitadas.h"

#include "core/data/QueryBdeDbExpress.h"
#include "core/ui/DataDigitada.h"
#include "core/ui/uMessageUtil.h"
#include "platform/EBase.h"
#include "platform/Relogio.h"
#include "platform/ui/TClientDataSet.h"

#include <QAbstractButton>
#include <QDoubleSpinBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace funcoes {

int AnoBase = 0;

QDate DataDoTexto(const QString &pTexto)
{
    const QDate data = QDate::fromString(pTexto.trimmed(), u"dd/MM/yyyy"_s);
    if (!data.isValid())
        throw EBase(u"'%1' não é uma data válida."_s.arg(pTexto));
    return data;
}

QString CompletaDataDigitada(const QString &Texto)
{
    return CompletaDataDigitada(Texto, Relogio::hoje());
}

QString CompletaDataDigitada(const QString &Texto, const QDate &pHoje)
{
    const TDataCompletada data = completaData(Texto, pHoje, AnoBase, TModoCompletaData::TextoTodo);
    if (data.anoIncompleto)
        alertaData(u"Período inválido.\r"_s + data.texto);
    return data.texto;
}

namespace {

QString completaDatasDigitadas(const QString &pTexto)
{
    return CompletaDataDigitada(pTexto);
}

} // namespace

bool ValidaCampoData(QLineEdit *Campo, const QString &Nome, bool PermiteVazio)
{
    return validaCampoData(Campo, &completaDatasDigitadas, Nome, PermiteVazio,
                           {u" não pode ficar em branco."_s, u" inválida.  "_s});
}

bool ValidaPeriodoDatas(QLineEdit *CampoIni, QLineEdit *CampoFim, const QString &NomeIni,
                        const QString &NomeFim, const QString &Qual, bool)
{
    return validaPeriodo(CampoIni, CampoFim, NomeIni, NomeFim, Qual, true, &completaDatasDigitadas);
}

bool ValidaCampoPreenchido(QWidget *Campo, bool SoSemFoco, QWidget *Outro, const QString &Nome)
{
    if (!Campo->isEnabled())
        return true;
    QVariant texto = Campo->property("text");
    if (!texto.isValid())
        texto = Campo->property("currentText"); // lists show their choice there
    if (!texto.toString().isEmpty())
        return true;
    if (SoSemFoco && Outro && Outro->hasFocus())
        return true; // leaving towards the cancel button
    TMessageUtil::Alerta(Nome + u" não pode ficar em branco!"_s, Campo);
    return false;
}

bool ValidaValorPositivo(QDoubleSpinBox *Campo, const QString &Nome)
{
    if (!Campo->isEnabled() || Campo->value() > 0)
        return true;
    TMessageUtil::Alerta(Nome + u" não pode ser menor ou igual a zero!"_s, Campo);
    return false;
}

bool ValidaVendedor(QLineEdit *Campo, TClientDataSet &Vendedores)
{
    if (!Campo->isEnabled() || Campo->text().isEmpty())
        return true;
    const QString codigo = Campo->text().rightJustified(4, u'0');
    Campo->setText(codigo);
    const TField coluna = Vendedores.FieldByName(u"CodVendedor"_s);
    for (Vendedores.First(); !Vendedores.Eof(); Vendedores.Next())
        if (coluna.AsString() == codigo)
            return true;
    TMessageUtil::Alerta(u"Vendedor não cadastrado!"_s);
    Campo->clear();
    focaSePuder(Campo);
    return false;
}

namespace {

/// Pads the code to 8, writes it back and opens the customer; false without a row.
bool abreCliente(QLineEdit *pCampo, TQueryBdeDbExpress &pClientes)
{
    const QString codigo = pCampo->text().rightJustified(8, u'0');
    pCampo->setText(codigo);
    pClientes.Close();
    pClientes.ParamByName(u"PCodCliente"_s).AsString(codigo);
    pClientes.Open();
    if (!pClientes.IsEmpty())
        return true;
    TMessageUtil::Alerta(u"Cliente não cadastrado!"_s);
    return false;
}

/// The refusal of a customer found: the alert, then name and edit emptied.
void recusaCliente(QLineEdit *pCampo, const QString &pAlerta)
{
    TMessageUtil::Alerta(pAlerta);
    NomeClienteValidado.clear();
    pCampo->clear();
}

QString colunaCliente(const TQueryBdeDbExpress &pClientes, const QString &pColuna)
{
    return pClientes.FieldByName(pColuna).AsString();
}

} // namespace

bool ValidaCliente(QLineEdit *Campo, TQueryBdeDbExpress &Clientes, bool IgnoraBloqueio,
                   bool IgnoraInativo)
{
    if (!Campo->isEnabled() || Campo->text().isEmpty())
        return true;
    if (!abreCliente(Campo, Clientes))
        return false;
    NomeClienteValidado = colunaCliente(Clientes, u"Nome"_s);
    // The screens see this refusal in the emptied edit, not in the answer.
    if (!IgnoraBloqueio && colunaCliente(Clientes, u"CliBloqueado"_s) == u"S"_s)
        recusaCliente(Campo, u"Cliente bloqueado!"_s);
    else if (!IgnoraInativo && colunaCliente(Clientes, u"ATIVO"_s) == u"N"_s)
        recusaCliente(Campo, u"Cliente inativo!"_s);
    return true;
}

bool ValidaCliente2(QLineEdit *Campo, TQueryBdeDbExpress &Clientes, bool VerificaBloqueio)
{
    if (!Campo->isEnabled() || Campo->text().isEmpty())
        return true;
    if (!abreCliente(Campo, Clientes))
        return false;
    NomeClienteValidado = colunaCliente(Clientes, u"Nome"_s);
    if (VerificaBloqueio && colunaCliente(Clientes, u"CliBloqueado"_s) == u"S"_s) {
        recusaCliente(Campo, u"Cliente bloqueado!"_s);
        return false;
    }
    if (colunaCliente(Clientes, u"ATIVO"_s) == u"N"_s) {
        recusaCliente(Campo, u"Cliente inativo!"_s);
        return false;
    }
    return true;
}

} // namespace funcoes
