#include "partners/records/UClienteDao.h"

#include "core/data/CarregaDataSet.h"
#include "core/data/ColecaoDao.h"
#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/funcoes/funcoes.Catalogo.h"
#include "parameters/company/UCidadesDao.h"
#include "parameters/company/UEstadosDao.h"
#include "partners/records/ListaDeCampos.h"
#include "partners/records/UCompclieDao.h"
#include "platform/EBase.h"

#include <tuple>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

TCondicao porCodigoCliente(const QString &pCodcliente)
{
    return TCondicao(u"CODCLIENTE = :CODCLIENTE"_s).Valor(u"CODCLIENTE"_s, pCodcliente);
}

TCondicao porCpfCnpj(const QString &pCPFCNPJ)
{
    return TCondicao(u"CGCCPF = :CGCCPF"_s).Valor(u"CGCCPF"_s, pCPFCNPJ);
}

// The listing shows a CPF as ddd.ddd.ddd-dd and a CNPJ as dd.ddd.ddd/dddd-dd.
const QString g_cgccpfFormatado =
    u"CASE WHEN COALESCE(CLIENTE.CGCCPF, '') = '' THEN '' "
    "WHEN CLIENTE.PESSOA_FJ = 'F' THEN SUBSTRING(CLIENTE.CGCCPF FROM 1 FOR 3) || '.' || "
    "SUBSTRING(CLIENTE.CGCCPF FROM 4 FOR 3) || '.' || SUBSTRING(CLIENTE.CGCCPF FROM 7 FOR 3) || "
    "'-' || SUBSTRING(CLIENTE.CGCCPF FROM 10 FOR 2) "
    "WHEN CLIENTE.PESSOA_FJ = 'J' THEN SUBSTRING(CLIENTE.CGCCPF FROM 1 FOR 2) || '.' || "
    "SUBSTRING(CLIENTE.CGCCPF FROM 3 FOR 3) || '.' || SUBSTRING(CLIENTE.CGCCPF FROM 6 FOR 3) || "
    "'/' || SUBSTRING(CLIENTE.CGCCPF FROM 9 FOR 4) || '-' || SUBSTRING(CLIENTE.CGCCPF FROM 13 FOR "
    "2) ELSE NULL END AS CGCCPF"_s;

const std::pair<QString, QString> g_dicionario[] = {
    {u"CODCLIENTE"_s, u"Código"_s},
    {u"NOME"_s, u"Nome"_s},
    {u"NOMEFANTASIA"_s, u"Nome Fantasia"_s},
    {u"ENDERECO"_s, u"Endereço"_s},
    {u"BAIRRO"_s, u"Bairro"_s},
    {u"CODCIDADE"_s, u"Cód. Cidade"_s},
    {u"ESTADO"_s, u"UF"_s},
    {u"CEP"_s, u"CEP"_s},
    {u"CGCCPF"_s, u"CPF/CNPJ"_s},
    {u"INSCEST"_s, u"Inscrição Estadual"_s},
    {u"PESSOA_FJ"_s, u"Tipo de Pessoa"_s},
    {u"CONTATO"_s, u"Contato"_s},
    {u"FONE"_s, u"Telefone"_s},
    {u"FAX"_s, u"Fax"_s},
    {u"CODCLASCLI"_s, u"Código de Classificação"_s},
    {u"CODSEGMENTO"_s, u"Código de Segmento"_s},
    {u"ENDERECOCOB"_s, u"Endereço para Cobrança"_s},
    {u"BAIRROCOB"_s, u"Bairro para Cobrança"_s},
    {u"CODCIDADECOB"_s, u"Cód. Cidade para Cobrança"_s},
    {u"ESTADOCOB"_s, u"UF para Cobrança"_s},
    {u"CEPCOB"_s, u"CEP para Cobrança"_s},
    {u"CTCTBRED"_s, u"CTCTBRED"_s},
    {u"NOMESOCIO"_s, u"Nome de Sócio"_s},
    {u"CODTRANSPT"_s, u"Cód. Transportadora"_s},
    {u"CODVENDEND1"_s, u"Cód. Vendedor"_s},
    {u"ENDERECOENT"_s, u"Endereço para Entrega"_s},
    {u"BAIRROENT"_s, u"Bairro para Entrega"_s},
    {u"CODCIDADEENT"_s, u"Cód. Cidade para Entrega"_s},
    {u"ESTADOENT"_s, u"UF para Entrega"_s},
    {u"CEPENT"_s, u"CEP para Entrega"_s},
    {u"DT_CADASTRO"_s, u"Data de Cadastro"_s},
    {u"DT_PRIMVENDA"_s, u"Data da Primeira Venda"_s},
    {u"DT_ULTVENDA"_s, u"Data da Última Venda"_s},
    {u"CODPRAZO"_s, u"Cód. Prazo de Pagamento"_s},
    {u"EMAIL"_s, u"E-mail"_s},
    {u"CAMPOLIVRE1"_s, u"Campo Livre 1"_s},
    {u"CAMPOLIVRE2"_s, u"Campo Livre 2"_s},
    {u"CAMPOLIVRE3"_s, u"Campo Livre 3"_s},
    {u"CAMPOLIVRE4"_s, u"Campo Livre 4"_s},
    {u"HOMEPAGE"_s, u"Home Page"_s},
    {u"CLIBLOQUEADO"_s, u"Bloqueado"_s},
    {u"ATIVO"_s, u"Ativo"_s},
    {u"DT_VALCAD"_s, u"Data de Validade do Cadastro"_s},
    {u"LIMITECREDITO"_s, u"Limite de Crédito"_s},
    {u"DT_NASCIMENTO"_s, u"Data de Nascimento"_s},
    {u"OBSERVACAO"_s, u"Observação"_s},
    {u"CODFORNEC"_s, u"Código de Fornecedor"_s},
    {u"DATA_ULT_ALTERACAO"_s, u"Data da Última Alteração"_s},
    {u"CAMPOLIVRE5"_s, u"Campo Livre 5"_s},
    {u"CAMPOLIVRE6"_s, u"Campo Livre 6"_s},
    {u"CAMPOLIVRE7"_s, u"Campo Livre 7"_s},
    {u"CAMPOLIVRE8"_s, u"Campo Livre 8"_s},
    {u"CAMPOLIVRE9"_s, u"Campo Livre 9"_s},
    {u"CAMPOLIVRE10"_s, u"Campo Livre 10"_s},
    {u"CODROTA"_s, u"Código da Rota"_s},
    {u"TIPOCLIENTE"_s, u"Tipo de Cliente"_s},
    {u"CELULAR"_s, u"Celular"_s},
    {u"CODOPCEL"_s, u"Cód. Operadora de Celular"_s},
    {u"MALADIRETAELETR"_s, u"MALADIRETAELETR"_s},
    {u"PREFIXCELULAR"_s, u"Prefixo do Celular"_s},
    {u"PRAZOPGTOLIBERADO"_s, u"Prazo de Pagamento Liberado"_s},
    {u"FORMAPGTOLIBERADO"_s, u"Forma de Pagamento Liberada"_s},
    {u"CODTVENDA"_s, u"Cód. Tipo de Venda"_s},
    {u"CODREPRESENTANTE"_s, u"Cód. Representante"_s},
    {u"TIPOVENDA"_s, u"Tipo de Venda"_s},
    {u"RETEMPISCONFIS"_s, u"Retem Pis/Cofins"_s},
    {u"SEQROTA"_s, u"SEQROTA"_s},
    {u"CARENCIADEBITOPDV"_s, u"Carência para Débito no PDV"_s},
    {u"GRUPOSPRODUTO"_s, u"Grupo de Produto"_s},
    {u"CODFICHA"_s, u"Cód. Ficha"_s},
    {u"PLACA"_s, u"Placa do Veículo"_s},
    {u"KM"_s, u"KM"_s},
    {u"OUTRASDESPESASNF"_s, u"OUTRASDESPESASNF"_s},
    {u"OPTANTESIMPLES"_s, u"Optante pelo Simples"_s},
    {u"PROTESTARCLIENTE"_s, u"Protestado"_s},
    {u"INSCMUNICIPAL"_s, u"Inscricao Municipal"_s},
    {u"CODMUNICIPIO"_s, u"Cód. Município"_s},
    {u"PRAZOPROTESTO"_s, u"Prazo de Protesto"_s},
    {u"RETEMISS"_s, u"Retem ISS"_s},
    {u"CONTRIBUINTEST"_s, u"CONTRIBUINTEST"_s},
    {u"CODCLIENTEECOM"_s, u"Cód. Cliente E-Commerce"_s},
    {u"CODPAIS"_s, u"Cód. País"_s},
    {u"VERSION"_s, u"VERSION"_s},
    {u"REVENDAGROTOXICO"_s, u"REVENDAGROTOXICO"_s},
    {u"ENDERECOPR"_s, u"ENDERECOPR"_s},
    {u"BAIRROPR"_s, u"BAIRROPR"_s},
    {u"CODCIDADEPR"_s, u"CODCIDADEPR"_s},
    {u"ESTADOPR"_s, u"ESTADOPR"_s},
    {u"CEPPR"_s, u"CEPPR"_s},
    {u"NOMEPROP"_s, u"NOMEPROP"_s},
    {u"CODCIDADEPROP"_s, u"CODCIDADEPROP"_s},
    {u"ESTADOPROP"_s, u"ESTADOPROP"_s},
    {u"TIPOCONTRATO"_s, u"Tipo de Contrado"_s},
    {u"DIAVENCCONTRATO"_s, u"Dia do Venc. Contrado"_s},
    {u"DATABASECONTRATO"_s, u"Data Base do Contrato"_s},
    {u"QTDSALARIOMINIMO"_s, u"QTDSALARIOMINIMO"_s},
    {u"VALORCONTRATO"_s, u"Valor do Contrato"_s},
    {u"CODEMPRESACLI"_s, u"Cód. Empresa do Cliente"_s},
    {u"DATACANCELACONTRATO"_s, u"Data de Canc. Contrado"_s},
    {u"MOTIVOCANCELACONTRATO"_s, u"Motivo de Cancelamento do Contrato"_s},
    {u"EXIGENF"_s, u"EXIGENF"_s},
    {u"SENHAINSTALACAO"_s, u"Senha de Instalação"_s},
    {u"CODMOTIVOCANCCONTRATO"_s, u"Cód. Motivo de Canc. Contrato"_s},
    {u"IDCLIENTEECOM"_s, u"ID do Cliente no E-Commerce"_s},
    {u"DIGITAL1"_s, u"DIGITAL1"_s},
    {u"DIGITAL2"_s, u"DIGITAL2"_s},
    {u"DIGITAL3"_s, u"DIGITAL3"_s},
    {u"IDCLIENTEJAVA"_s, u"ID do Cliente no Pelvora Web"_s},
    {u"DOCUMENTOESTRANGEIRO"_s, u"Documento Estrangeiro"_s},
    {u"VALIDADE"_s, u"Validade"_s},
    {u"CONTRIBUINTEICMS"_s, u"Contribuinte de ICMS"_s},
    {u"ALIQIRRF"_s, u"ALIQIRRF"_s},
    {u"NUMERO"_s, u"Número"_s},
    {u"COMPLEMENTO"_s, u"Complemento"_s},
    {u"NUMEROCOB"_s, u"Número para Cobrança"_s},
    {u"COMPLEMENTOCOB"_s, u"Complemento para Cobrança"_s},
    {u"NUMEROENT"_s, u"Número para Entrega"_s},
    {u"COMPLEMENTOENT"_s, u"Complemento para Entrega"_s},
    {u"GRAVADOPELOECF"_s, u"Gravado pelo ECF"_s},
    {u"SINCRONIZADO"_s, u"Sincronizado"_s},
    {u"INSCRICAOSUFRAMA"_s, u"Inscrição Suframa"_s},
};

/// The two sums of the first row, 0 for a NULL sum; both 0 without a row.
std::pair<double, double> somas(TQueryBdeDbExpress &pQry, const QString &pAberto,
                                const QString &pAtrasado)
{
    pQry.Open();
    if (pQry.Eof())
        return {0.0, 0.0};
    return {pQry.FieldByName(pAberto).AsFloat(), pQry.FieldByName(pAtrasado).AsFloat()};
}

} // namespace

TClienteDao::TClienteDao(TFbConexao &pConexao)
    : TGenericDAOTipado(pConexao, u"CLIENTE"_s)
{}

TClienteDao::~TClienteDao() = default;

TCompclieDao &TClienteDao::compclie()
{
    if (!vCompclieDAO)
        vCompclieDAO = std::make_unique<TCompclieDao>(vConexao);
    return *vCompclieDAO;
}

TCidadesDao &TClienteDao::cidades()
{
    if (!vCidadesDAO)
        vCidadesDAO = std::make_unique<TCidadesDao>(vConexao);
    return *vCidadesDAO;
}

TEstadosDao &TClienteDao::estados()
{
    if (!vEstadosDAO)
        vEstadosDAO = std::make_unique<TEstadosDao>(vConexao);
    return *vEstadosDAO;
}

QVariant TClienteDao::PreencheObjeto(const TQueryBdeDbExpress &pDataSet)
{
    QVariant objeto = TGenericDAO::PreencheObjeto(pDataSet);
    TCliente &cliente = *static_cast<TCliente *>(objeto.data());
    const auto nulo = [&](const QString &pColuna) {
        const std::optional<TFbCampo> campo = pDataSet.FindField(pColuna);
        return !campo || campo->IsNull();
    };
    if (nulo(u"CONTRIBUINTEICMS"_s))
        cliente.ContribuinteICMS = 0;
    if (nulo(u"CARACTERISTICA_TRIBUTARIA"_s))
        cliente.Caracteristica_Tributaria = 0;
    if (nulo(u"REGIMETRIBUTARIO"_s))
        cliente.RegimeTributario = 0;
    if (nulo(u"DETALHE_REGIME"_s))
        cliente.Detalhe_Regime = 0;
    return objeto;
}

void TClienteDao::PreencheCamposComplementares(TCliente &pCliente)
{
    const auto cidade = [this](const QString &pCodigo) -> std::optional<TCidades> {
        if (pCodigo.isEmpty())
            return std::nullopt;
        return cidades().FRetorna(pCodigo);
    };
    const auto estado = [this](const QString &pEstado) -> std::optional<TEstados> {
        if (pEstado.isEmpty())
            return std::nullopt;
        return estados().FRetorna(pEstado);
    };
    pCliente.CompCliente = compclie().FRetorna(pCliente.Codcliente);
    pCliente.Cidade = cidade(pCliente.Codcidade);
    pCliente.CidadeEnt = cidade(pCliente.Codcidadeent);
    pCliente.CidadeCob = cidade(pCliente.Codcidadecob);
    pCliente.UF = estado(pCliente.Estado);
    pCliente.UFEntrega = estado(pCliente.Estadoent);
    pCliente.UFCobranca = estado(pCliente.Estadocob);
    // Without a delivery or billing address of their own, those are the main one's.
    if (!pCliente.UFEntrega && pCliente.UF)
        pCliente.UFEntrega = estado(pCliente.Estado);
    if (!pCliente.UFCobranca && pCliente.UF)
        pCliente.UFCobranca = estado(pCliente.Estado);
    if (!pCliente.CidadeEnt && pCliente.Cidade)
        pCliente.CidadeEnt = cidade(pCliente.Codcidade);
    if (!pCliente.CidadeCob && pCliente.Cidade)
        pCliente.CidadeCob = cidade(pCliente.Codcidade);
}

std::optional<TCliente> TClienteDao::completo(std::optional<TCliente> pCliente)
{
    if (pCliente)
        PreencheCamposComplementares(*pCliente);
    return pCliente;
}

std::optional<TCliente> TClienteDao::FRetorna(const QString &pCodcliente)
{
    return completo(Retorna(porCodigoCliente(pCodcliente)));
}

std::optional<TCliente> TClienteDao::FRetorna(qint64 pIdClienteJava)
{
    return completo(Retorna(
        TCondicao(u"IDCLIENTEJAVA = :IDCLIENTEJAVA"_s).Valor(u"IDCLIENTEJAVA"_s, pIdClienteJava)));
}

std::optional<TCliente> TClienteDao::FRetornaCPFCNPJ(const QString &pCPFCNPJ)
{
    return completo(Retorna(porCpfCnpj(pCPFCNPJ)));
}

std::optional<TCliente> TClienteDao::FRetornaCPFCNPJ(const QString &pCPFCNPJ,
                                                     const QString &pCodCliente)
{
    if (pCodCliente.isEmpty())
        return FRetornaCPFCNPJ(pCPFCNPJ);
    const std::optional<QList<TCliente>> clientes = RetornaLista(porCpfCnpj(pCPFCNPJ));
    if (!clientes)
        return std::nullopt;
    for (const TCliente &cliente : *clientes)
        if (cliente.Codcliente == pCodCliente)
            return completo(cliente);
    return completo(clientes->first());
}

std::optional<TColCliente> TClienteDao::FRetornaColecao(const TCondicao &pCondicao)
{
    std::optional<QList<TCliente>> lista = RetornaLista(pCondicao);
    if (!lista)
        return std::nullopt;
    TColCliente clientes;
    for (TCliente &cliente : *lista) {
        PreencheCamposComplementares(cliente);
        clientes.append(cliente);
    }
    return clientes;
}

bool TClienteDao::FInsere(const TCliente &vpObjCliente)
{
    if (vpObjCliente.CompCliente && !vpObjCliente.CompCliente->Codcliente.isEmpty())
        compclie().FInsere(*vpObjCliente.CompCliente);
    TCliente cliente = vpObjCliente;
    Insere(cliente);
    return true;
}

bool TClienteDao::FUpdate(const TCliente &vpObjCliente)
{
    if (vpObjCliente.CompCliente && !vpObjCliente.CompCliente->Codcliente.isEmpty())
        compclie().FUpdate(*vpObjCliente.CompCliente);
    Atualiza(vpObjCliente, porCodigoCliente(vpObjCliente.Codcliente));
    return true;
}

bool TClienteDao::FDeleta(const QString &pCodcliente)
{
    compclie().FDeleta(pCodcliente);
    Deleta(porCodigoCliente(pCodcliente));
    return true;
}

bool TClienteDao::FInsereColecao(const TColCliente &vpColeCliente)
{
    return ParaCadaElemento(vpColeCliente, [this](const TCliente &c) { return FInsere(c); });
}

bool TClienteDao::FUpdateColecao(const TColCliente &vpColeCliente)
{
    return ParaCadaElemento(vpColeCliente, [this](const TCliente &c) { return FUpdate(c); });
}

void TClienteDao::RetornaValoresEmAberto(const QString &pCodEmpresa, const QString &pCodCliente,
                                         const QDate &pDataMov, double &pVlrReceberAberto,
                                         double &pVlrReceberAtrasado, double &pVlrChequeAberto,
                                         double &pVlrChequeAtrasado, bool vOrdemServico)
{
    pVlrReceberAberto = pVlrReceberAtrasado = pVlrChequeAberto = pVlrChequeAtrasado = 0.0;
    int diasCarencia = 0;
    if (vOrdemServico) {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT DIASBLOQUEIOINADIMPLENCIA FROM OS_PROPRIEDADE "
                "WHERE OS_PROPRIEDADE.CODEMPRESA = :CODEMPRESA"_s);
        qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
        qry.Open();
        if (!qry.Eof())
            diasCarencia = qry.FieldByName(u"DIASBLOQUEIOINADIMPLENCIA"_s).AsInteger();
    }
    QString todasFiliais;
    int diasCheque = 0;
    {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT VERIFICAATRASOTODASFILIAIS, DIASSEGURANCABLOQCHEQUE FROM PARAPDV"_s);
        qry.Open();
        if (!qry.Eof()) {
            todasFiliais = qry.FieldByName(u"VERIFICAATRASOTODASFILIAIS"_s).AsString();
            diasCheque = qry.FieldByName(u"DIASSEGURANCABLOQCHEQUE"_s).AsInteger();
        }
    }
    {
        const bool daFilial = todasFiliais != u"S"_s;
        const QString filial = daFilial ? u" AND CODEMPRESA = :CODEMPRESA"_s : QString();
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT SUM(VALOREMABERTO) AS VALOREMABERTO, SUM(VALORATRASADO) AS VALORATRASADO "
                "FROM (SELECT SUM(VALORDOCTO - VALORPAGO) AS VALOREMABERTO, 0 AS VALORATRASADO "
                "FROM DOCUREC WHERE CODCLIENTE = :CODCLIENTE AND SITUACAO IN ('1', '3', '5')"_s
                + filial
                + u" UNION ALL SELECT 0, SUM(VALORDOCTO - VALORPAGO) FROM DOCUREC "
                  "WHERE CODCLIENTE = :CODCLIENTE AND SITUACAO IN ('1', '3', '5') "
                  "AND DT_VENCIMENTO < :DATA"_s
                + filial + u')');
        qry.ParamByName(u"CODCLIENTE"_s).AsString(pCodCliente);
        qry.ParamByName(u"DATA"_s).AsDate(pDataMov.addDays(-diasCarencia));
        if (daFilial)
            qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
        std::tie(pVlrReceberAberto, pVlrReceberAtrasado) =
            somas(qry, u"VALOREMABERTO"_s, u"VALORATRASADO"_s);
    }
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT SUM(VLRCHEQUEEMABERTO) AS VLRCHEQUEEMABERTO, "
            "SUM(VLRCHEQUEATRASADO) AS VLRCHEQUEATRASADO FROM (SELECT SUM(PRETERC.VLRCHEQUE) AS "
            "VLRCHEQUEEMABERTO, 0 AS VLRCHEQUEATRASADO FROM PRETERC WHERE LANCADO = 'N' AND "
            "CODCLIENTE = :CODCLIENTE AND CODEMPRESA = :CODEMPRESA UNION ALL SELECT 0, "
            "SUM(PRETERC.VLRCHEQUE) FROM PRETERC WHERE LANCADO = 'N' AND CODCLIENTE = :CODCLIENTE "
            "AND CODEMPRESA = :CODEMPRESA AND DT_ENTRADA < :DATA)"_s);
    qry.ParamByName(u"CODCLIENTE"_s).AsString(pCodCliente);
    qry.ParamByName(u"CODEMPRESA"_s).AsString(pCodEmpresa);
    qry.ParamByName(u"DATA"_s).AsDate(pDataMov.addDays(-diasCheque));
    std::tie(pVlrChequeAberto, pVlrChequeAtrasado) =
        somas(qry, u"VLRCHEQUEEMABERTO"_s, u"VLRCHEQUEATRASADO"_s);
}

bool TClienteDao::possuiCredito(const QString &pCodCliente)
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT CREDITOS.DOCUMENTO FROM CREDITOS WHERE CREDITOS.CODCLIENTE = :CODCLIENTE"_s);
    qry.ParamByName(u"CODCLIENTE"_s).AsString(pCodCliente);
    qry.Open();
    return !qry.Eof();
}

bool TClienteDao::RetornarBloqueiaCPFCGC()
{
    TQueryBdeDbExpress qry(vConexao);
    qry.SQL(u"SELECT BLOQUEIACPFCGC FROM PARAFAT"_s);
    qry.Open();
    return !qry.Eof() && qry.FieldByName(u"BLOQUEIACPFCGC"_s).AsInteger() == 0;
}

bool TClienteDao::AlteraCamposKOV(const QString &pCodCliente, const QString &pCodBanco,
                                  const QString &pCodCart)
{
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"UPDATE CLIENTE SET CODBANCOPADRAO = :PCODBANCO, CODCARTPADRAO = :PCODCART "
                "WHERE CLIENTE.CODCLIENTE = :CODCLIENTE"_s);
        qry.ParamByName(u"PCODBANCO"_s).AsString(pCodBanco);
        qry.ParamByName(u"PCODCART"_s).AsString(pCodCart);
        qry.ParamByName(u"CODCLIENTE"_s).AsString(pCodCliente);
        qry.ExecSql();
        return true;
    } catch (const std::exception &e) {
        lancaMantendoCodigos(u"Houve um erro ao alterar dados do cliente.\r"_s + mensagemDe(e), e);
    }
}

bool TClienteDao::GravaConfiguracaoOstrabank(const QString &pCodCliente, const QString &pToken)
{
    if (pCodCliente.trimmed().isEmpty() || pToken.trimmed().isEmpty())
        return false;
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"UPDATE CLIENTE SET OSTRABANKCONFIG = :CONFIG WHERE CODCLIENTE = :CODIGO"_s);
        qry.ParamByName(u"CONFIG"_s).AsString(pToken);
        qry.ParamByName(u"CODIGO"_s).AsString(pCodCliente);
        qry.ExecSql();
        return true;
    } catch (const std::exception &e) {
        relancaComMotivo(u"Houve um problema ao atualizar a tabela CLIENTE."_s, e);
    }
}

QString TClienteDao::RetornaConfiguracaoOstrabank(const QString &pCodCliente)
{
    if (pCodCliente.trimmed().isEmpty())
        return QString();
    try {
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"SELECT OSTRABANKCONFIG FROM CLIENTE WHERE CODCLIENTE = :CODIGO"_s);
        qry.ParamByName(u"CODIGO"_s).AsString(pCodCliente);
        qry.Open();
        return qry.Eof() ? QString() : qry.FieldByName(u"OSTRABANKCONFIG"_s).AsString();
    } catch (const std::exception &e) {
        relancaComMotivo(u"Houve um problema ao atualizar a tabela CLIENTE."_s, e);
    }
}

void TClienteDao::carregaLista(const QString &pCampos, const TCondicao &pCondicao,
                               TClientDataSet &pClient)
{
    try {
        QString campos = listaDeCamposDoCatalogo(vConexao, pCampos, {u"CLIENTE"_s, u"CIDADES"_s});
        const QString cgccpf = u"CLIENTE.CGCCPF"_s;
        if (pCampos.contains(cgccpf)) {
            const qsizetype posicao = campos.indexOf(cgccpf);
            campos.replace(posicao, cgccpf.size(), g_cgccpfFormatado);
        }
        TQueryBdeDbExpress qry(vConexao);
        qry.SQL(u"Select "_s + campos + u" from CLIENTE"_s);
        qry.SQL() << u"LEFT JOIN CIDADES ON CLIENTE.CODCIDADE = CIDADES.CODCIDADE"_s;
        if (!pCondicao.Vazia())
            qry.SQL() << u" Where "_s + pCondicao.Fragmento();
        qry.SQL() << u"Order by Cliente.Nome"_s;
        pCondicao.Aplica(qry);
        qry.Open();
        CarregaDataSet(pClient, qry);
    } catch (const std::exception &e) {
        lancaMantendoCodigos(
            mensagemComMotivo(u"Não foi possível retornar os registros da tabela de clientes."_s,
                              mensagemDe(e)),
            e);
    }
}

QStringList TClienteDao::RetornaDicionario()
{
    QStringList linhas;
    for (const auto &[coluna, titulo] : g_dicionario)
        linhas << coluna + u'=' + titulo;
    return linhas;
}
