#include "partners/records/UProfissionalDao.h"

#include "core/data/ColunasDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.Texto.h"
#include "parameters/company/UFiliaisDao.h"
#include "partners/records/EscritaDao.h"
#include "partners/records/UVendedorDaoImpl.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace {

const QString g_classeProfissional = u"TProfissionalDao"_s;

const TColunasDao g_colunasProfissional = {
    {u"CODPROF"_s, u"Codprof"_s},
    {u"CODTIPOPROF"_s, u"Codtipoprof"_s},
    {u"ATIVO"_s, u"Ativo"_s},
    {u"COMISSAO"_s, u"Comissao"_s, TTipoColuna::Real},
    {u"NOME"_s, u"Nome"_s},
    {u"ENDERECO"_s, u"Endereco"_s},
    {u"BAIRRO"_s, u"Bairro"_s},
    {u"CODCIDADE"_s, u"Codcidade"_s},
    {u"ESTADO"_s, u"Estado"_s},
    {u"CEP"_s, u"Cep"_s},
    {u"TELEFONE"_s, u"Telefone"_s},
    {u"CELULAR"_s, u"Celular"_s},
    {u"FAX"_s, u"Fax"_s},
    {u"EMAIL"_s, u"Email"_s},
    {u"DT_NASCIMENTO"_s, u"Dt_nascimento"_s, TTipoColuna::DataHora},
    {u"PESSOA_FJ"_s, u"Pessoa_fj"_s},
    {u"CGCCPF"_s, u"Cgccpf"_s},
    {u"INSCEST"_s, u"Inscest"_s},
    {u"RG"_s, u"Rg"_s},
    {u"DT_CADASTRO"_s, u"Dt_cadastro"_s, TTipoColuna::DataHora},
    {u"ESTADOCIVIL"_s, u"Estadocivil"_s},
    {u"QUANTFILHOS"_s, u"Quantfilhos"_s},
    {u"NUMERO"_s, u"Numero"_s},
    {u"COMPLEMENTO"_s, u"Complemento"_s},
};

const QString g_selectProfissional =
    u"SELECT CODPROF, CODTIPOPROF, CODEMPRESA, ATIVO, COMISSAO, NOME, ENDERECO, BAIRRO, "
    "CODCIDADE, ESTADO, CEP, TELEFONE, CELULAR, FAX, EMAIL, DT_NASCIMENTO, PESSOA_FJ, CGCCPF, "
    "INSCEST, RG, DT_CADASTRO, ESTADOCIVIL, QUANTFILHOS, CODVENDEDOR, CODEMPRESAVEND, NUMERO, "
    "COMPLEMENTO FROM PROFISSIONAL"_s;

const QString g_chaveProfissional = u"CODPROF = :CODPROF AND CODEMPRESA = :CODEMPRESA"_s;

TCondicao porChaveProfissional(const QString &pCodprof, const QString &pCodempresa)
{
    return TCondicao(g_chaveProfissional)
        .Valor(u"CODPROF"_s, pCodprof)
        .Valor(u"CODEMPRESA"_s, pCodempresa);
}

struct TLinhaProfissional
{
    TProfissional profissional;
    QString codempresa;
    QString codvendedor;
};

bool escreveProfissional(TFbConexao &pConexao, const QString &pSql,
                         const TProfissional &pProfissional, TOperacaoDao pOperacao)
{
    return ColunasDao::Executa(
        pConexao, pSql,
        [&](TQueryBdeDbExpress &q) {
            ColunasDao::Liga(q, TObjetoConst(pProfissional), g_colunasProfissional);
            const TVendedor &vendedor = pProfissional.Vendedor.value();
            q.ParamByName(u"CODEMPRESA"_s).AsString(pProfissional.Filial.value().Codempresa);
            q.ParamByName(u"CODVENDEDOR"_s).AsString(vendedor.Codvendedor);
            q.ParamByName(u"CODEMPRESAVEND"_s).AsString(vendedor.Filial.value().Codempresa);
        },
        pOperacao, g_classeProfissional);
}

} // namespace

std::optional<TColProfissional> TProfissionalDao::le(const QString &pSql,
                                                     const TCondicao &pCondicao,
                                                     bool pFilialVendSoComFilial) const
{
    std::vector<TLinhaProfissional> linhas;
    ColunasDao::percorre(
        vConexao, pSql, [&](TQueryBdeDbExpress &q) { pCondicao.Aplica(q); },
        [&](const TQueryBdeDbExpress &q) {
            linhas.push_back({ColunasDao::LeModelo<TProfissional>(q, g_colunasProfissional),
                              q.FieldByName(u"CODEMPRESA"_s).AsString(),
                              q.FieldByName(u"CODVENDEDOR"_s).AsString()});
        });
    if (linhas.empty())
        return std::nullopt;
    const TFiliaisDao filiais(vConexao);
    TVendedorDaoImpl vendedores(vConexao);
    TColProfissional lista;
    for (TLinhaProfissional &linha : linhas) {
        TProfissional &p = linha.profissional;
        if (!linha.codempresa.trimmed().isEmpty())
            p.Filial = filiais.FRetorna(linha.codempresa);
        // Professionals keep the seller code as typed; sellers are stored with four digits.
        if (!linha.codvendedor.trimmed().isEmpty())
            p.Vendedor = vendedores.FRetorna(funcoes::StrZero(linha.codvendedor, 4), false);
        if (p.Vendedor && (!pFilialVendSoComFilial || p.Vendedor->Filial))
            p.Filialvend = p.Vendedor->Filial;
        lista.append(p);
    }
    return lista;
}

std::optional<TColProfissional> TProfissionalDao::FRetornaColecao() const
{
    return le(g_selectProfissional, TCondicao(), false);
}

std::optional<TProfissional> TProfissionalDao::FRetorna(const QString &pCodprof,
                                                        const QString &pCodempresa) const
{
    const std::optional<TColProfissional> linhas =
        le(g_selectProfissional + u" WHERE "_s + g_chaveProfissional,
           porChaveProfissional(pCodprof, pCodempresa), true);
    if (!linhas)
        return std::nullopt;
    return linhas->first();
}

std::optional<TProfissional> TProfissionalDao::RetornaSemEmpresa(const QString &pCodprof) const
{
    const std::optional<TColProfissional> linhas =
        le(u"SELECT * FROM PROFISSIONAL WHERE CODPROF = :CODPROF"_s,
           TCondicao(u"CODPROF = :CODPROF"_s).Valor(u"CODPROF"_s, pCodprof), true);
    if (!linhas)
        return std::nullopt;
    return linhas->first();
}

bool TProfissionalDao::FInsere(const TProfissional &vpObjProfissional) const
{
    escreveProfissional(
        vConexao,
        u"INSERT INTO PROFISSIONAL (CODPROF, CODTIPOPROF, CODEMPRESA, ATIVO, COMISSAO, NOME, "
        "ENDERECO, BAIRRO, CODCIDADE, ESTADO, CEP, TELEFONE, CELULAR, FAX, EMAIL, "
        "DT_NASCIMENTO, PESSOA_FJ, CGCCPF, INSCEST, RG, DT_CADASTRO, ESTADOCIVIL, QUANTFILHOS, "
        "CODVENDEDOR, CODEMPRESAVEND, NUMERO, COMPLEMENTO) VALUES (:CODPROF, :CODTIPOPROF, "
        ":CODEMPRESA, :ATIVO, :COMISSAO, :NOME, :ENDERECO, :BAIRRO, :CODCIDADE, :ESTADO, :CEP, "
        ":TELEFONE, :CELULAR, :FAX, :EMAIL, :DT_NASCIMENTO, :PESSOA_FJ, :CGCCPF, :INSCEST, :RG, "
        ":DT_CADASTRO, :ESTADOCIVIL, :QUANTFILHOS, :CODVENDEDOR, :CODEMPRESAVEND, :NUMERO, "
        ":COMPLEMENTO)"_s,
        vpObjProfissional, TOperacaoDao::Insercao);
    return true;
}

bool TProfissionalDao::FUpdate(const TProfissional &vpObjProfissional) const
{
    escreveProfissional(
        vConexao,
        ColunasDao::SqlUpdate(u"PROFISSIONAL"_s, g_colunasProfissional, {u"CODPROF"_s})
            + u", CODVENDEDOR = :CODVENDEDOR, CODEMPRESAVEND = :CODEMPRESAVEND WHERE "_s
            + g_chaveProfissional,
        vpObjProfissional, TOperacaoDao::Atualizacao);
    return true;
}

bool TProfissionalDao::FDeleta(const QString &pCodprof, const QString &pCodempresa) const
{
    escreveModelo<TProfissional>(
        vConexao, u"DELETE FROM PROFISSIONAL WHERE "_s + g_chaveProfissional, nullptr,
        g_colunasProfissional, porChaveProfissional(pCodprof, pCodempresa), TOperacaoDao::Exclusao,
        g_classeProfissional);
    return true;
}

bool TProfissionalDao::FInsereColecao(const TColProfissional &vpColeProfissional) const
{
    return ParaCadaElemento(vpColeProfissional,
                            [this](const TProfissional &p) { return FInsere(p); });
}

bool TProfissionalDao::FUpdateColecao(const TColProfissional &vpColeProfissional) const
{
    return ParaCadaElemento(vpColeProfissional,
                            [this](const TProfissional &p) { return FUpdate(p); });
}
