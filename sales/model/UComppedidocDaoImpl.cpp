#include "sales/model/UComppedidocDaoImpl.h"

#include "core/data/ColecaoDao.h"
#include "core/data/ColunasDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "parameters/company/UFiliaisDao.h"
#include "partners/records/UClienteDao.h"
#include "partners/records/UProfissionalDao.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace {

const QString g_classeComppedidoc = u"TComppedidocDaoImpl"_s;

struct TLinhaComppedidoc
{
    TComppedidoc registro;
    QString codempresa;
    QString codcliente;
    QString codprof;
};

template <class T> std::shared_ptr<T> compartilhado(std::optional<T> pValor)
{
    return pValor ? std::make_shared<T>(std::move(*pValor)) : nullptr;
}

void liga(TQueryBdeDbExpress &q, const TComppedidoc &c, bool pAtualizacao)
{
    q.ParamByName(u"CODEMPRESA"_s).AsString(c.Filial ? c.Filial->Codempresa : QString());
    q.ParamByName(u"TIPOPEDIDO"_s).AsString(c.Tipopedido);
    q.ParamByName(u"CODPEDIDO"_s).AsString(c.Codpedido);
    q.ParamByName(u"CODCLIENTE"_s).AsString(c.Cliente ? c.Cliente->Codcliente : QString());
    if (c.Datavalidade.isValid())
        q.ParamByName(u"DATAVALIDADE"_s).AsDate(c.Datavalidade.date());
    else
        q.ParamByName(u"DATAVALIDADE"_s).Clear();
    const QString codprof = c.Profissional ? c.Profissional->Codprof : QString();
    q.ParamByName(u"CODPROF"_s).AsString(codprof);
    const bool semProfissional = !c.Profissional || (pAtualizacao && codprof.trimmed().isEmpty());
    q.ParamByName(u"COMISSAOPROF"_s).AsFloat(semProfissional ? 0 : c.Profissional->Comissao);
    q.ParamByName(u"PONTOBONUS"_s).AsInteger(c.Pontobonus);
    q.ParamByName(u"FLAG"_s).AsString(c.Flag);
    q.ParamByName(u"VALORBONUS"_s).AsFloat(c.Valorbonus);
    if (c.Filialprof && !c.Filialprof->Codempresa.isEmpty())
        q.ParamByName(u"CODEMPRESAPROF"_s).AsString(c.Filialprof->Codempresa);
    else
        q.ParamByName(u"CODEMPRESAPROF"_s).Clear();
    q.ParamByName(u"PARAMEFETUARRESERVA"_s).AsInteger(c.ParamEfetuarReserva);
}

} // namespace

std::optional<TColComppedidoc>
TComppedidocDaoImpl::le(const QString &pSql,
                        const QList<std::pair<QString, QString>> &pValores) const
{
    std::vector<TLinhaComppedidoc> linhas;
    ColunasDao::percorre(
        vConexao, pSql,
        [&](TQueryBdeDbExpress &q) {
            for (const auto &[nome, valor] : pValores)
                q.ParamByName(nome).AsString(valor);
        },
        [&](const TQueryBdeDbExpress &q) {
            TLinhaComppedidoc linha;
            TComppedidoc &c = linha.registro;
            const TFbCampo validade = q.FieldByName(u"DATAVALIDADE"_s);
            c.Datavalidade = validade.IsNull() ? QDateTime() : validade.AsDateTime();
            c.Tipopedido = q.FieldByName(u"TIPOPEDIDO"_s).AsString();
            c.Codpedido = q.FieldByName(u"CODPEDIDO"_s).AsString();
            c.Comissaoprof = q.FieldByName(u"COMISSAOPROF"_s).AsFloat();
            c.Pontobonus = q.FieldByName(u"PONTOBONUS"_s).AsInteger();
            c.Flag = q.FieldByName(u"FLAG"_s).AsString();
            c.Valorbonus = q.FieldByName(u"VALORBONUS"_s).AsFloat();
            c.ParamEfetuarReserva = q.FieldByName(u"PARAMEFETUARRESERVA"_s).AsInteger();
            linha.codempresa = q.FieldByName(u"CODEMPRESA"_s).AsString();
            linha.codcliente = q.FieldByName(u"CODCLIENTE"_s).AsString();
            linha.codprof = q.FieldByName(u"CODPROF"_s).AsString();
            linhas.push_back(std::move(linha));
        });
    if (linhas.empty())
        return std::nullopt;
    const TFiliaisDao filiais(vConexao);
    TClienteDao clientes(vConexao);
    const TProfissionalDao profissionais(vConexao);
    TColComppedidoc lista;
    for (TLinhaComppedidoc &linha : linhas) {
        TComppedidoc &c = linha.registro;
        if (!linha.codempresa.trimmed().isEmpty())
            c.Filial = compartilhado(filiais.FRetorna(linha.codempresa));
        if (!linha.codcliente.trimmed().isEmpty())
            c.Cliente = compartilhado(clientes.FRetorna(linha.codcliente));
        // The professional's branch is the professional's own, whatever CODEMPRESAPROF holds.
        c.Profissional = nullptr;
        c.Filialprof = nullptr;
        if (!linha.codprof.trimmed().isEmpty()) {
            c.Profissional = compartilhado(profissionais.FRetorna(linha.codprof, linha.codempresa));
            if (c.Profissional && c.Profissional->Filial)
                c.Filialprof = std::make_shared<TFiliais>(*c.Profissional->Filial);
        }
        lista.append(c);
    }
    return lista;
}

std::optional<TColComppedidoc> TComppedidocDaoImpl::FRetornaColecao() const
{
    return le(u"SELECT * FROM COMPPEDIDOC"_s, {});
}

std::optional<TComppedidoc> TComppedidocDaoImpl::FRetorna(const QString &pCodempresa,
                                                          const QString &pTipopedido,
                                                          const QString &pCodpedido,
                                                          const QString &pCodcliente) const
{
    const std::optional<TColComppedidoc> linhas =
        le(u"SELECT * FROM COMPPEDIDOC WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = "
           ":TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO AND CODCLIENTE = :CODCLIENTE"_s,
           {{u"CODEMPRESA"_s, pCodempresa},
            {u"TIPOPEDIDO"_s, pTipopedido},
            {u"CODPEDIDO"_s, pCodpedido},
            {u"CODCLIENTE"_s, pCodcliente}});
    if (!linhas)
        return std::nullopt;
    return linhas->first();
}

bool TComppedidocDaoImpl::FInsere(const TComppedidoc &pComppedidoc) const
{
    return ColunasDao::Executa(
        vConexao,
        u"INSERT INTO COMPPEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, DATAVALIDADE, "
        "CODPROF, COMISSAOPROF, PONTOBONUS, FLAG, VALORBONUS, CODEMPRESAPROF, "
        "PARAMEFETUARRESERVA) VALUES (:CODEMPRESA, :TIPOPEDIDO, :CODPEDIDO, :CODCLIENTE, "
        ":DATAVALIDADE, :CODPROF, :COMISSAOPROF, :PONTOBONUS, :FLAG, :VALORBONUS, "
        ":CODEMPRESAPROF, :PARAMEFETUARRESERVA)"_s,
        [&](TQueryBdeDbExpress &q) { liga(q, pComppedidoc, false); }, TOperacaoDao::Insercao,
        g_classeComppedidoc);
}

bool TComppedidocDaoImpl::FUpdate(const TComppedidoc *pComppedidoc) const
{
    if (!pComppedidoc)
        return false;
    return ColunasDao::Executa(
        vConexao,
        u"UPDATE COMPPEDIDOC SET CODCLIENTE = :CODCLIENTE, DATAVALIDADE = :DATAVALIDADE, "
        "CODPROF = :CODPROF, COMISSAOPROF = :COMISSAOPROF, PONTOBONUS = :PONTOBONUS, "
        "FLAG = :FLAG, VALORBONUS = :VALORBONUS, CODEMPRESAPROF = :CODEMPRESAPROF, "
        "PARAMEFETUARRESERVA = :PARAMEFETUARRESERVA WHERE CODEMPRESA = :CODEMPRESA "
        "AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO"_s,
        [&](TQueryBdeDbExpress &q) { liga(q, *pComppedidoc, true); }, TOperacaoDao::Atualizacao,
        g_classeComppedidoc);
}

bool TComppedidocDaoImpl::FDeleta(const QString &pCodempresa, const QString &pTipopedido,
                                  const QString &pCodpedido, const QString &pCodcliente) const
{
    return ColunasDao::Executa(
        vConexao,
        u"DELETE FROM COMPPEDIDOC WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = :TIPOPEDIDO "
        "AND CODPEDIDO = :CODPEDIDO AND CODCLIENTE = :CODCLIENTE"_s,
        [&](TQueryBdeDbExpress &q) {
            q.ParamByName(u"CODEMPRESA"_s).AsString(pCodempresa);
            q.ParamByName(u"TIPOPEDIDO"_s).AsString(pTipopedido);
            q.ParamByName(u"CODPEDIDO"_s).AsString(pCodpedido);
            q.ParamByName(u"CODCLIENTE"_s).AsString(pCodcliente);
        },
        TOperacaoDao::Exclusao, g_classeComppedidoc);
}

bool TComppedidocDaoImpl::FInsereColecao(const TColComppedidoc &pComppedidoc) const
{
    return ParaCadaElemento(pComppedidoc, [this](const TComppedidoc &c) { return FInsere(c); });
}

bool TComppedidocDaoImpl::FUpdateColecao(const TColComppedidoc &pComppedidoc) const
{
    return ParaCadaElemento(pComppedidoc, [this](const TComppedidoc &c) { return FUpdate(&c); });
}
