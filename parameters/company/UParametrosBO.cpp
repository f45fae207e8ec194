#include "parameters/company/UParametrosBO.h"

#include "core/data/ColunasDao.h"
#include "core/data/ErroDao.h"
#include "core/data/UCamposhabilitadosusuarioDao.h"
#include "core/data/UCamposobrigatoriosDAO.h"
#include "core/data/Util.Conexao.h"
#include "core/funcoes/funcoes.Servicos.h"
#include "core/log/TLogArquivoBase.h"
#include "core/session/USessao.h"
#include "core/ui/uDateUtil.h"
#include "core/util/Util.FormatoNumero.h"
#include "parameters/company/UParaDivDao.h"
#include "parameters/company/UParaDivEmpDao.h"
#include "parameters/company/UParacadDao.h"
#include "parameters/company/UParafatDao.h"
#include "parameters/company/UParafatempDAO.h"
#include "parameters/company/UParamtrocasDao.h"
#include "parameters/company/UParaproducaoDao.h"
#include "parameters/company/UPerfilimposto_configDAO.h"
// Company tables of purchases, sales, finance, SPED, deliveries, e-commerce and integration.
#include "parameters/company/UParabanDAO.h"
#include "parameters/company/UParacmpDao.h"
#include "parameters/company/UParactbDao.h"
#include "parameters/company/UParacxaDao.h"
#include "parameters/company/UParaecomDAO.h"
#include "parameters/company/UParaintDao.h"
#include "parameters/company/UParamentregaDAO.h"
#include "parameters/company/UParamspedDao.h"
#include "parameters/company/UParapagDao.h"
#include "parameters/company/UParapesqDao.h"
#include "parameters/company/UPararecDao.h"
#include "parameters/company/UParatlmDao.h"
#include "parameters/documents/UParamDavOrcamentoDAO.h"
#include "parameters/documents/UParamdavDao.h"
#include "parameters/documents/UParamecfDao.h"
#include "parameters/documents/UParamfeDao.h"
#include "parameters/documents/UParanfDao.h"
#include "parameters/documents/UParanfceDao.h"
#include "parameters/documents/UParanfeDao.h"
#include "parameters/documents/UParanfseDao.h"
#include "parameters/documents/UParapdvDao.h"
#include "platform/EBase.h"

#include <QDate>
#include <QDateTime>

using namespace Qt::StringLiterals;

namespace {

/// "Falha ao buscar <tabela>." + CR + the reason.
template <class TLeitura> auto busca(const QString &pTabela, TLeitura pLeitura)
{
    try {
        return pLeitura();
    } catch (const std::exception &e) {
        throw EBase(u"Falha ao buscar %1."_s.arg(pTabela) + u'\r' + mensagemDe(e));
    }
}

/// A table read once and kept: read while nothing is held, the model's own values while the
/// table is empty.
template <class T, class TLeitura>
T mantida(std::optional<T> &pMantida, const QString &pTabela, TLeitura pLeitura)
{
    if (!pMantida)
        pMantida = busca(pTabela, pLeitura);
    return pMantida.value_or(T());
}

/// Values whose case matters to whoever receives them: passwords, tokens, keys, user names and
/// addresses of outside services.
bool guardaCaixa(const QString &pParametro, const QString &pTexto)
{
    if (ParametroSecreto(pParametro))
        return true;
    static const QStringList trechos = {u"URL"_s,   u"LINK"_s,      u"TOKEN"_s,    u"SENHA"_s,
                                        u"CHAVE"_s, u"ACCESSKEY"_s, u"CLIENTID"_s, u"USUARIO"_s};
    for (const QString &trecho : trechos)
        if (pParametro.contains(trecho, Qt::CaseInsensitive))
            return true;
    return pTexto.startsWith(u"http://"_s, Qt::CaseInsensitive)
           || pTexto.startsWith(u"https://"_s, Qt::CaseInsensitive);
}

QDateTime leDataHora(const QVariant &pConteudo)
{
    if (pConteudo.typeId() == QMetaType::QDateTime)
        return pConteudo.toDateTime();
    if (pConteudo.typeId() == QMetaType::QDate)
        return QDateTime(pConteudo.toDate(), QTime(0, 0));
    return TDateUtil::StrToDateFormat(pConteudo.toString(), u'/', u':', u"dd/mm/yyyy"_s,
                                      u"hh:nn:ss"_s);
}

double leReal(const QVariant &pConteudo)
{
    if (pConteudo.typeId() == QMetaType::Double || pConteudo.typeId() == QMetaType::Int)
        return pConteudo.toDouble();
    return TFormatoNumero::StrToFloat(pConteudo.toString());
}

int leInteiro(const QVariant &pConteudo)
{
    if (pConteudo.typeId() == QMetaType::Int)
        return pConteudo.toInt();
    return TFormatoNumero::StrToInt(pConteudo.toString());
}

/// The value columns of a key-value entry from the content, by kind; both tables share it.
template <class TEntrada>
void preencheValor(TEntrada &pEntrada, const QString &pParametro, const QString &pTipo,
                   const QVariant &pConteudo, bool pBlobMaiusculo, bool pSoData)
{
    const QString texto = pConteudo.toString();
    const QString maiusculo = guardaCaixa(pParametro, texto) ? texto : texto.toUpper();
    if (pTipo == u"S"_s)
        pEntrada.CampoString = maiusculo;
    else if (pTipo == u"C"_s)
        pEntrada.CampoChar = maiusculo;
    else if (pTipo == u"B"_s)
        pEntrada.CampoBlob = pBlobMaiusculo ? maiusculo : texto;
    else if (pTipo == u"D"_s) {
        const QDateTime momento = leDataHora(pConteudo);
        pEntrada.CampoDate = pSoData ? QDateTime(momento.date(), QTime(0, 0)) : momento;
    } else if (pTipo == u"F"_s)
        pEntrada.CampoFloat = leReal(pConteudo);
    else if (pTipo == u"I"_s)
        pEntrada.CampoInteger = leInteiro(pConteudo);
}

} // namespace

TParametrosBO &TParametrosBO::getInstancia()
{
    static TParametrosBO instancia;
    return instancia;
}

void TParametrosBO::DestroyInstancia()
{
    TParametrosBO &instancia = getInstancia();
    instancia.vParaCad.reset();
    instancia.vParaFat.reset();
    instancia.vParamTroca.reset();
    instancia.vConfigPerfilImposto.reset();
    instancia.vParaProducao.reset();
    instancia.vParaFatEmp.reset();
    instancia.m_tabelasEmpresa = {};
    instancia.esqueceParametrosDeDocumentos();
}

void TParametrosBO::RegistraServicosFuncoes()
{
    funcoes::Servicos().CodEmpresaProd = [] { return getInstancia().ParaCad().Codempresaprod; };
}

TFbConexao &TParametrosBO::conexao() const
{
    return vConexao ? *vConexao : TConexao::get().getConn();
}

std::optional<TParacad> TParametrosBO::leParacad()
{
    return TParacadDao(conexao()).FRetorna();
}

std::optional<TParafat> TParametrosBO::leParafat()
{
    return TParafatDao(conexao()).FRetorna();
}

std::optional<TParamtrocas> TParametrosBO::leParamtrocas()
{
    return TParamtrocasDao(conexao()).FRetorna();
}

std::optional<TPerfilimposto_config> TParametrosBO::leConfigPerfilImposto()
{
    return TPerfilimposto_configDAO(conexao()).Retorna(TCondicao());
}

std::optional<TParaproducao> TParametrosBO::leParaproducao(const QString &pCodEmpresa)
{
    return TParaproducaoDao(conexao()).FRetorna(pCodEmpresa);
}

TParafatemp TParametrosBO::leParafatemp(const QString &pCodEmpresa)
{
    return TParafatempDAO(conexao()).Retorna(pCodEmpresa);
}

TParaDiv TParametrosBO::leParaDiv(const QString &pParametro)
{
    return TParaDivDao(conexao()).Retorna(pParametro);
}

std::optional<TParaDivEmp> TParametrosBO::leParaDivEmp(const QString &pCodEmpresa,
                                                       const QString &pParametro)
{
    return TParaDivEmpDao(conexao()).Retorna(pCodEmpresa, pParametro);
}

TCamposobrigatorios TParametrosBO::leCamposObrigatorios(const QString &pRotina,
                                                        const QString &pCampo)
{
    return TCamposobrigatoriosDAO(conexao()).Retorna(pRotina, pCampo);
}

TParacad TParametrosBO::ParaCad()
{
    if (!vParaCad)
        vParaCad = busca(u"paracad"_s, [this] { return leParacad(); });
    return vParaCad.value_or(TParacad());
}

TParafat TParametrosBO::ParaFat()
{
    if (!vParaFat)
        vParaFat = busca(u"parafat"_s, [this] { return leParafat(); });
    return vParaFat.value_or(TParafat());
}

TParamtrocas TParametrosBO::ParamTrocas()
{
    if (!vParamTroca)
        vParamTroca = leParamtrocas();
    return vParamTroca.value_or(TParamtrocas());
}

TPerfilimposto_config TParametrosBO::ConfigPerfilImposto()
{
    if (!vConfigPerfilImposto)
        vConfigPerfilImposto = busca(u"configurações do Perfil de Imposto"_s,
                                     [this] { return leConfigPerfilImposto(); });
    return vConfigPerfilImposto.value_or(TPerfilimposto_config());
}

TParaproducao TParametrosBO::getParaProducao(const QString &pCodEmpresa)
{
    if (!vParaProducao || vParaProducao->Codempresa != pCodEmpresa)
        vParaProducao = busca(u"ParaProducao"_s, [&] {
            return leParaproducao(pCodEmpresa).value_or(TParaproducao());
        });
    return *vParaProducao;
}

TParafatemp TParametrosBO::getParaFatEmp(const QString &pCodempresa)
{
    if (!vParaFatEmp || vParaFatEmp->Codempresa != pCodempresa)
        vParaFatEmp = busca(u"parafatemp"_s, [&] { return leParafatemp(pCodempresa); });
    return *vParaFatEmp;
}

TParaDiv TParametrosBO::getParaDiv(const QString &pParametro)
{
    return busca(u"ParaDiv"_s, [&] { return leParaDiv(pParametro); });
}

std::optional<TParaDivEmp> TParametrosBO::getParaDivEmp(const QString &pCodEmpresa,
                                                        const QString &pParametro)
{
    return busca(u"ParaDivEmp"_s, [&] { return leParaDivEmp(pCodEmpresa, pParametro); });
}

TCamposobrigatorios TParametrosBO::getCamposObrigatorios(const QString &pRotina,
                                                         const QString &pCampo)
{
    return busca(u"CamposObrigatorios"_s, [&] { return leCamposObrigatorios(pRotina, pCampo); });
}

void TParametrosBO::AlteraOuInsereParacad(const TParacad &pParacad)
{
    TParacadDao(conexao()).Grava(pParacad);
    vParaCad = leParacad();
}

void TParametrosBO::AlteraOuInsereParafat(const TParafat &pParafat)
{
    TParafatDao(conexao()).Grava(pParafat);
    vParaFat = leParafat();
}

void TParametrosBO::AlteraOuInsereConfigPerfilImposto(const TPerfilimposto_config &pConfig)
{
    TPerfilimposto_configDAO dao(conexao());
    TPerfilimposto_config config = pConfig;
    ColunasDao::GravaLinhaUnica(conexao(), dao.Entidade(), [&] {
        if (!dao.Atualiza(config, TCondicao()))
            dao.Insere(config);
    });
    vConfigPerfilImposto = leConfigPerfilImposto();
}

void TParametrosBO::AlteraOuInsereParaProducao(const TParaproducao &pParaProducao)
{
    const TParaproducaoDao dao(conexao());
    if (dao.FRetorna(pParaProducao.Codempresa))
        dao.FUpdate(pParaProducao);
    else
        dao.FInsere(pParaProducao);
}

void TParametrosBO::AlteraOuInsereParafatEmp(const TParafatemp &pParafatEmp)
{
    const TParafatempDAO dao(conexao());
    if (!dao.Retorna(pParafatEmp.Codempresa).Codempresa.isEmpty())
        dao.Update(pParafatEmp);
    else
        dao.Insere(pParafatEmp);
    vParaFatEmp = leParafatemp(pParafatEmp.Codempresa);
}

void TParametrosBO::AlteraOuInsereParaDiv(const QString &pParametro, const QString &pTipo,
                                          const QVariant &pConteudo, TFbConexao *pConexao)
{
    TParaDiv entrada;
    entrada.setId_descricao(pParametro);
    entrada.Tipo = pTipo.toUpper();
    preencheValor(entrada, entrada.Id_descricao(), entrada.Tipo, pConteudo, true, false);
    TParaDivDao(pConexao ? *pConexao : TConexao::get().getConn()).AlteraOuInsere(entrada);
}

void TParametrosBO::AlteraOuInsereParaDivEmp(const QString &pCodEmpresa, const QString &pParametro,
                                             const QString &pTipo, const QVariant &pConteudo,
                                             const QString &pLegenda, int pUtilizaPainelRegras,
                                             TFbConexao *pConexao, bool pUpperCase)
{
    TParaDivEmp entrada;
    entrada.Id_CodEmpresa = pCodEmpresa.toUpper();
    entrada.Id_Descricao = pParametro.toUpper();
    entrada.Tipo = pTipo.toUpper();
    preencheValor(entrada, entrada.Id_Descricao, entrada.Tipo, pConteudo, pUpperCase, true);
    entrada.Legenda = pLegenda;
    entrada.Utiliza_Painel_Regras = pUtilizaPainelRegras;
    TParaDivEmpDao(pConexao ? *pConexao : TConexao::get().getConn()).AlteraOuInsere(entrada);
}

void TParametrosBO::AlteraOuInsereCamposObrigatorios(const QString &pRotina, const QString &pCampo,
                                                     int pObrigatorio)
{
    const TCamposobrigatoriosDAO dao(conexao());
    TCamposobrigatorios regra;
    regra.Id = dao.Retorna(pRotina.toUpper(), pCampo.toUpper()).Id;
    regra.Rotina = pRotina.toUpper();
    regra.Campo = pCampo.toUpper();
    regra.Obrigatorio = pObrigatorio;
    dao.AlteraOuInsere(regra);
}

bool TParametrosBO::AlteraOuInsereUsuariosComAcessosACamposDeTela(
    const TColCamposhabilitadosusuario &pColCamposHabilitados)
{
    if (pColCamposHabilitados.isEmpty())
        return false;
    try {
        TEscopoTransacao transacao(conexao());
        const TCamposhabilitadosusuarioDao dao(conexao());
        bool todos = true;
        for (const TCamposhabilitadosusuario &campo : pColCamposHabilitados)
            todos = dao.AlteraOuInsere(campo) && todos;
        transacao.Confirma();
        return todos;
    } catch (const std::exception &e) {
        lancaMantendoCodigos(
            u"Houve um problema ao atualizar/inserir controle de acessos por usuários."_s + u'\r'
                + mensagemDe(e) + u'\r' + NomeClasse(typeid(e)),
            e);
    }
}

bool TParametrosBO::UsuarioTemPermissaoNoCampo(int pId, const QString &pUsuario)
{
    if (pId < 1 || pUsuario.trimmed().isEmpty())
        return false;
    try {
        const TCamposhabilitadosusuarioDao dao(conexao());
        const auto concedidos = dao.RetornaColecao(
            TCondicao(u"Where Id_CadastroCamposRotina = :ID And Permitido = 1 "_s)
                .Valor(u"ID"_s, pId));
        if (!concedidos)
            return true;
        return dao.UsuarioTemPermissaoNoCampo(pId, pUsuario);
    } catch (const std::exception &e) {
        lancaMantendoCodigos(mensagemDe(e) + u'\r' + NomeClasse(typeid(e)), e);
    }
}

// Company tables of purchases, sales, finance, SPED, deliveries, e-commerce and integration.

std::optional<TParatlm> TParametrosBO::leParatlm()
{
    return TParatlmDao(conexao()).FRetorna();
}

std::optional<TPararec> TParametrosBO::lePararec()
{
    return TPararecDao(conexao()).FRetorna();
}

std::optional<TParacmp> TParametrosBO::leParacmp()
{
    return TParacmpDao(conexao()).FRetorna();
}

std::optional<TParapag> TParametrosBO::leParapag()
{
    return TParapagDao(conexao()).FRetorna();
}

std::optional<TParapesq> TParametrosBO::leParapesq()
{
    return TParapesqDao(conexao()).FRetorna();
}

std::optional<TParacxa> TParametrosBO::leParacxa()
{
    return TParacxaDao(conexao()).Retorna();
}

std::optional<TParactb> TParametrosBO::leParactb()
{
    return TParactbDao(conexao()).Retorna();
}

std::optional<TParamentrega> TParametrosBO::leParamentrega()
{
    return TParamentregaDAO(conexao()).Retorna();
}

std::optional<TParabanco> TParametrosBO::leParaban()
{
    return TParabanDAO(conexao()).Retorna();
}

std::optional<TParaint> TParametrosBO::leParaint()
{
    return TParaintDao(conexao()).FRetorna();
}

std::optional<TParamsped> TParametrosBO::leParamsped(const QString &pCodempresa)
{
    return TParamspedDao(conexao()).FRetorna(pCodempresa);
}

std::optional<TParaecom> TParametrosBO::leParaecom(const QString &pCodEmpresa)
{
    return TParaecomDAO(conexao()).Retorna(pCodEmpresa);
}

TParatlm TParametrosBO::ParaTlm()
{
    return mantida(m_tabelasEmpresa.vParaTlm, u"paratlm"_s, [this] { return leParatlm(); });
}

TPararec TParametrosBO::Pararec()
{
    return mantida(m_tabelasEmpresa.vParaRec, u"pararec"_s, [this] { return lePararec(); });
}

TParacmp TParametrosBO::ParaCmp()
{
    return mantida(m_tabelasEmpresa.vParaCmp, u"paracmp"_s, [this] { return leParacmp(); });
}

TParapag TParametrosBO::ParaPag()
{
    return mantida(m_tabelasEmpresa.vParaPag, u"parapag"_s, [this] { return leParapag(); });
}

TParapesq TParametrosBO::ParaPesq()
{
    return mantida(m_tabelasEmpresa.vParaPesq, u"paraPesq"_s, [this] { return leParapesq(); });
}

TParacxa TParametrosBO::Paracxa()
{
    return mantida(m_tabelasEmpresa.vParacxa, u"ParaCxa"_s, [this] { return leParacxa(); });
}

TParactb TParametrosBO::ParaCtb()
{
    return mantida(m_tabelasEmpresa.vParaCtb, u"ParaCtb"_s, [this] { return leParactb(); });
}

TParamentrega TParametrosBO::ParamEntrega()
{
    return mantida(m_tabelasEmpresa.vParamEntrega, u"paramentrega"_s,
                   [this] { return leParamentrega(); });
}

TParabanco TParametrosBO::Paraban()
{
    return mantida(m_tabelasEmpresa.vParaban, u"ParaBan"_s, [this] { return leParaban(); });
}

TParaint TParametrosBO::Paraint()
{
    return mantida(m_tabelasEmpresa.vParaInt, u"paraint"_s, [this] { return leParaint(); });
}

std::optional<TParamsped> TParametrosBO::getParamsped(const QString &pCodempresa)
{
    return busca(u"Paramsped"_s, [&] { return leParamsped(pCodempresa); });
}

TParaecom TParametrosBO::getParaecom(const QString &pCodEmpresa)
{
    std::optional<TParaecom> &mantido = m_tabelasEmpresa.vParaEcom;
    if (!mantido || mantido->Codempresaecom != pCodEmpresa)
        mantido =
            busca(u"paraecom"_s, [&] { return leParaecom(pCodEmpresa).value_or(TParaecom()); });
    return *mantido;
}

void TParametrosBO::AlteraOuInsereParatlm(const TParatlm &pParatlm)
{
    TParatlmDao(conexao()).Grava(pParatlm);
    m_tabelasEmpresa.vParaTlm = leParatlm();
}

void TParametrosBO::AlteraOuInserePararec(const TPararec &pPararec)
{
    TPararecDao(conexao()).Grava(pPararec);
    m_tabelasEmpresa.vParaRec = lePararec();
}

void TParametrosBO::AlteraOuInsereParaCxa(const TParacxa &pParacxa)
{
    TParacxaDao(conexao()).Grava(pParacxa);
    m_tabelasEmpresa.vParacxa = leParacxa();
}

void TParametrosBO::AlteraOuInsereParaBan(const TParabanco &pParaban)
{
    TParabanDAO(conexao()).Grava(pParaban);
    m_tabelasEmpresa.vParaban = leParaban();
}

// Document and device parameters.

namespace {

/// The row kept for one branch: read again when another branch is asked, or when none is kept.
template <class T, class TLeitura>
const std::optional<T> &daFilialParametrosBO(std::optional<T> &pGuardado,
                                             const QString &pCodEmpresa, const QString &pTabela,
                                             TLeitura pLeitura)
{
    if (!pGuardado || pGuardado->Codempresa != pCodEmpresa)
        pGuardado = busca(pTabela, [&] { return pLeitura(pCodEmpresa); });
    return pGuardado;
}

/// The row read on first use and kept; none is kept as none, so it is read again.
template <class T, class TLeitura>
const std::optional<T> &umaVez(std::optional<T> &pGuardado, const QString &pTabela,
                               TLeitura pLeitura)
{
    if (!pGuardado)
        pGuardado = busca(pTabela, pLeitura);
    return pGuardado;
}

} // namespace

void TParametrosBO::esqueceParametrosDeDocumentos()
{
    vParaNf.reset();
    vParaPdv.reset();
    vParaNfse.reset();
    vParamEcf.reset();
    vParamDav.reset();
    vParaNfce.reset();
    vParamfe.reset();
    vParamDavOrcamento.reset();
    vParaNfe.reset();
}

QString TParametrosBO::filialDaSessao() const
{
    return TSessao::getInstancia().Filial().Codempresa;
}

std::optional<TParanf> TParametrosBO::leParanf()
{
    return TParanfDao(conexao()).Retorna(TCondicao());
}

std::optional<TParapdv> TParametrosBO::leParapdv()
{
    return TParapdvDao(conexao()).FRetorna();
}

std::optional<TParanfse> TParametrosBO::leParanfse(const QString &pCodEmpresa)
{
    return TParanfseDao(conexao()).FRetorna(pCodEmpresa);
}

std::optional<TParamecf> TParametrosBO::leParamecf(const QString &pCodEmpresa)
{
    return TParamecfDao(conexao()).FRetorna(pCodEmpresa);
}

std::optional<TParamdav> TParametrosBO::leParamdav(const QString &pCodEmpresa)
{
    return TParamdavDao(conexao()).FRetorna(pCodEmpresa);
}

std::optional<TParanfce> TParametrosBO::leParanfce(const QString &pCodEmpresa)
{
    return TParanfceDao(conexao()).FRetorna(pCodEmpresa);
}

std::optional<TParamfe> TParametrosBO::leParamfe(const QString &pCodEmpresa)
{
    return TParamfeDao(conexao()).FRetorna(pCodEmpresa);
}

std::optional<TParamDavOrcamento> TParametrosBO::leParamDavOrcamento(const QString &pCodEmpresa)
{
    return TParamDavOrcamentoDAO(conexao()).Retorna(pCodEmpresa);
}

TParanfe TParametrosBO::leParanfe(const QString &pCodEmpresa)
{
    return TParanfeDao(conexao()).FRetorna(pCodEmpresa);
}

std::optional<TParanf> TParametrosBO::ParaNF()
{
    return umaVez(vParaNf, u"paranf"_s, [this] { return leParanf(); });
}

std::optional<TParapdv> TParametrosBO::Parapdv()
{
    return umaVez(vParaPdv, u"parapdv"_s, [this] { return leParapdv(); });
}

std::optional<TParanfse> TParametrosBO::ParaNfse()
{
    return umaVez(vParaNfse, u"paraNfse"_s, [this] { return leParanfse(filialDaSessao()); });
}

std::optional<TParamecf> TParametrosBO::ParamEcf()
{
    return umaVez(vParamEcf, u"ParamECF"_s, [this] { return leParamecf(filialDaSessao()); });
}

std::optional<TParamdav> TParametrosBO::getParamdav(const QString &pCodempresa)
{
    return daFilialParametrosBO(vParamDav, pCodempresa, u"Paramdav"_s,
                                [this](const QString &c) { return leParamdav(c); });
}

std::optional<TParanfce> TParametrosBO::getParaNfce(const QString &pCodEmpresa)
{
    return daFilialParametrosBO(vParaNfce, pCodEmpresa, u"ParaNFCE"_s,
                                [this](const QString &c) { return leParanfce(c); });
}

std::optional<TParamfe> TParametrosBO::getParamfe(const QString &pCodempresa)
{
    return daFilialParametrosBO(vParamfe, pCodempresa, u"paramfe"_s,
                                [this](const QString &c) { return leParamfe(c); });
}

std::optional<TParamDavOrcamento> TParametrosBO::getParamDavOrcamento(const QString &pCodEmpresa)
{
    if (!vParamDavOrcamento || vParamDavOrcamento->CodEmpresa != pCodEmpresa)
        vParamDavOrcamento =
            busca(u"paramDavOrcamento"_s, [&] { return leParamDavOrcamento(pCodEmpresa); });
    return vParamDavOrcamento;
}

TParanfe TParametrosBO::getParanfe(const QString &pCodEmpresa)
{
    return *daFilialParametrosBO(vParaNfe, pCodEmpresa, u"paranfe"_s, [this](const QString &c) {
        return std::optional<TParanfe>(leParanfe(c));
    });
}

void TParametrosBO::AlteraOuInsereParaPDV(const TParapdv &pParaPdv)
{
    const TParapdvDao dao(conexao());
    if (dao.FRetorna())
        dao.FUpdate(pParaPdv);
    else
        dao.FInsere(pParaPdv);
    vParaPdv = leParapdv();
}

void TParametrosBO::AlteraOuInsereParamdav(const TParamdav &pParamdav)
{
    TParamdavDao dao(conexao());
    TParamdav paramdav = pParamdav;
    if (dao.Retorna(TCondicao(u"CODEMPRESA = :CHAVE"_s).Valor(u"CHAVE"_s, paramdav.Codempresa)))
        dao.FUpdate(paramdav);
    else
        dao.FInsere(paramdav);
    vParamDav = leParamdav(pParamdav.Codempresa);
}

void TParametrosBO::AlteraOuInsereParamDavOrcamento(const TParamDavOrcamento &pParamDavOrcamento)
{
    TParamDavOrcamentoDAO dao(conexao());
    TParamDavOrcamento orcamento = pParamDavOrcamento;
    if (dao.Retorna(orcamento.CodEmpresa))
        dao.Update(orcamento);
    else
        dao.Insere(orcamento);
    vParamDavOrcamento = leParamDavOrcamento(pParamDavOrcamento.CodEmpresa);
}

bool TParametrosBO::AlteraOuInsereParaNfe(const std::optional<TParanfe> &pParaNfe)
{
    if (!pParaNfe)
        return false;
    try {
        const TParanfeDao dao(conexao());
        const bool gravou = dao.FRetorna(pParaNfe->Codempresa).Codempresa.isEmpty()
                                ? dao.FInsere(*pParaNfe)
                                : dao.FUpdate(*pParaNfe);
        vParaNfe.reset();
        vParaNfe = leParanfe(pParaNfe->Codempresa);
        return gravou;
    } catch (const std::exception &e) {
        lancaMantendoCodigos(mensagemDe(e) + u'\r' + NomeClasse(typeid(e)), e);
    }
}
