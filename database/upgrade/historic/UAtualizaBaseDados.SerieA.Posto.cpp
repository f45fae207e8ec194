// Historic steps of series A: the fuel-station steps 3.02df to 11.10e (shift postings of the
// point of sale, pump meter readings, cancelled coupons).
#include "database/upgrade/historic/UAtualizaBaseDados.h"

using namespace Qt::StringLiterals;

namespace {
using TCampoHistoricoPosto = TAtualizaBaseDados::TCampoHistorico;

const TCampoHistoricoPosto g_camposPosto302DF[] = {
    {u"ENCERRA", u"VLRCHTROCO", u"NUMERICO", u"", false},
    {u"ENCERRA", u"CHEQUETROCO", u"NUMERICO", u"", false},
    {u"ENCERRA", u"VLRCTF", u"NUMERICO", u"", false},
    {u"ENCERRA", u"VLRCARTAFRETE", u"NUMERICO", u"", false},
    {u"ENCERRA", u"BANDEIRA", u"VARCHAR3", u"", false},
    {u"ENCERRA", u"CONTROLEANTERIOR", u"VARCHAR15", u"", false},
};

const TCampoHistoricoPosto g_camposPosto302DFCaixa[] = {
    {u"VENDPDV", u"DATAMOV", u"DATA", u"", false},
    {u"PARAPOSTO", u"ORDEMBICOSALAESPERA", u"VARCHAR1", u"", false},
    {u"PARAPOSTO", u"CTACXSERCTF", u"VARCHAR7", u"", false},
    {u"PARAPOSTO", u"CTACXSERCHTROCO", u"VARCHAR7", u"", false},
    {u"PARAPOSTO", u"CTACXENCCHTROCO", u"VARCHAR7", u"", false},
    {u"PARAPOSTO", u"CTACXENCCTF", u"VARCHAR7", u"", false},
    {u"PARAPOSTO", u"CTACXENCCARTAFRETE", u"VARCHAR7", u"", false},
    {u"PARAPOSTO", u"CTACXSERCARTAFRETE", u"VARCHAR7", u"", false},
    {u"PARAPOSTO", u"CODCLIENTEPORESTACAO", u"VARCHAR200", u"", false},
    {u"PARAPOSTO", u"IMPREDESCBICO", u"VARCHAR1", u"", false},
    {u"PARAPOSTO", u"GRAVADATAIMP", u"VARCHAR1", u"", false},
    {u"PARAPOSTO", u"ACERTADATACONC", u"VARCHAR1", u"", false},
    {u"PARAPOSTO", u"SEQUENCIAABAST", u"INTEIRO", u"", false},
    {u"PARAPOSTO", u"LANCARCOMBUSTIVEL", u"VARCHAR1", u"S", false},
    {u"PARAPOSTO", u"CONSULTARPRECO", u"VARCHAR1", u"S", false},
    {u"PARAPOSTO", u"CONSULTARDEBITOCLIENTE", u"VARCHAR1", u"", false},
    {u"PARAPOSTO", u"CONSULTARCHEQUES", u"VARCHAR1", u"", false},
    {u"PARAPOSTO", u"FUNCOESECF", u"VARCHAR1", u"S", false},
    {u"PARAPOSTO", u"CONSULTARCLIECARTAFRETE", u"VARCHAR1", u"", false},
    {u"PARAPOSTO", u"LANCARDESPESAS", u"VARCHAR1", u"", false},
    {u"PARAPOSTO", u"LANCARVALES", u"VARCHAR1", u"", false},
    {u"PARAPOSTO", u"LANCARTROCAPGTO", u"VARCHAR1", u"", false},
    {u"PARAPOSTO", u"CADASTRARCHEQUETROCO", u"VARCHAR1", u"", false},
    {u"PARAPOSTO", u"TOTALIZARCHEQUETROCO", u"VARCHAR1", u"", false},
    {u"FECHAMC", u"CTFSERV", u"NUMERICO", u"", false},
    {u"FECHAMC", u"CTF", u"NUMERICO", u"", false},
    {u"FECHAMC", u"CHEQUETROCOSERV", u"NUMERICO", u"", false},
    {u"FECHAMC", u"CHEQUETROCO", u"NUMERICO", u"", false},
    {u"FECHAMC", u"CARTAFRETE", u"NUMERICO", u"", false},
    {u"FECHAMC", u"CARTAFRETESERV", u"NUMERICO", u"", false},
    {u"FECHAMC", u"VALES", u"NUMERICO", u"", false},
    {u"FECHAMC", u"TROCACHEQUE", u"NUMERICO", u"", false},
    {u"FECHAMC", u"TROCAPREDATADO", u"NUMERICO", u"", false},
    {u"FECHAMC", u"TROCACARTAFRETE", u"NUMERICO", u"", false},
    {u"FECHAMC", u"TROCACARTAO", u"NUMERICO", u"", false},
    {u"FECHAMC", u"TROCADINHEIRO", u"NUMERICO", u"", false},
    {u"FECHAMC", u"TROCACHEQUETROCO", u"NUMERICO", u"", false},
    {u"FECHAMC", u"RECCHEQUE", u"NUMERICO", u"", false},
    {u"FECHAMC", u"RECPREDATADO", u"NUMERICO", u"", false},
    {u"FECHAMC", u"RECCARTAFRETE", u"NUMERICO", u"", false},
    {u"FECHAMC", u"RECCARTAO", u"NUMERICO", u"", false},
    {u"FECHAMC", u"RECDINHEIRO", u"NUMERICO", u"", false},
    {u"FECHAMC", u"RECDINHEIROTROCO", u"NUMERICO", u"", false},
    {u"FECHAMC", u"RECCHEQUETROCO", u"NUMERICO", u"", false},
    {u"FECHAMC", u"DESPDINHEIRO", u"NUMERICO", u"", false},
    {u"FECHAMC", u"DESPCHEQUETROCO", u"NUMERICO", u"", false},
    {u"FECHAMC", u"VLRRETORNOCXANT", u"NUMERICO", u"", false},
    {u"FECHAMC", u"VLRRETORNOCXATU", u"NUMERICO", u"", false},
    {u"FECHAMF", u"CHEQUETROCO", u"NUMERICO", u"", false},
    {u"FECHAMF", u"CTF", u"NUMERICO", u"", false},
    {u"FECHAMF", u"CARTAFRETE", u"NUMERICO", u"", false},
    {u"FECHAMF", u"CHEQUETROCOSERV", u"NUMERICO", u"", false},
    {u"FECHAMF", u"VALES", u"NUMERICO", u"", false},
    {u"FECHAMF", u"TROCACHEQUE", u"NUMERICO", u"", false},
    {u"FECHAMF", u"TROCAPREDATADO", u"NUMERICO", u"", false},
    {u"FECHAMF", u"TROCACARTAFRETE", u"NUMERICO", u"", false},
    {u"FECHAMF", u"TROCACARTAO", u"NUMERICO", u"", false},
    {u"FECHAMF", u"TROCADINHEIRO", u"NUMERICO", u"", false},
    {u"FECHAMF", u"TROCACHEQUETROCO", u"NUMERICO", u"", false},
    {u"FECHAMF", u"RECCHEQUE", u"NUMERICO", u"", false},
    {u"FECHAMF", u"RECPREDATADO", u"NUMERICO", u"", false},
    {u"FECHAMF", u"RECCARTAFRETE", u"NUMERICO", u"", false},
    {u"FECHAMF", u"RECCARTAO", u"NUMERICO", u"", false},
    {u"FECHAMF", u"RECDINHEIRO", u"NUMERICO", u"", false},
    {u"FECHAMF", u"RECDINHEIROTROCO", u"NUMERICO", u"", false},
    {u"FECHAMF", u"RECCHEQUETROCO", u"NUMERICO", u"", false},
    {u"FECHAMF", u"DESPDINHEIRO", u"NUMERICO", u"", false},
    {u"FECHAMF", u"DESPCHEQUETROCO", u"NUMERICO", u"", false},
    {u"MVCARTAFRETE", u"CODEMPRESA", u"VARCHAR2", u"", true},
    {u"MVCARTAFRETE", u"NUMDOCUMENTO", u"VARCHAR10", u"", true},
    {u"MVCARTAFRETE", u"CODCLIENTE", u"VARCHAR8", u"", true},
    {u"MVCARTAFRETE", u"TRANSPORTADORA", u"VARCHAR60", u"", false},
    {u"MVCARTAFRETE", u"DTMOVIMENTO", u"DATA", u"", false},
    {u"MVCARTAFRETE", u"PDV", u"VARCHAR4", u"", false},
    {u"MVCARTAFRETE", u"CUPOM", u"VARCHAR6", u"", false},
    {u"MVCARTAFRETE", u"VLRCARTAFRETE", u"NUMERICO", u"", false},
    {u"MVCARTAFRETE", u"VLRUTILIZADO", u"NUMERICO", u"", false},
    {u"MVCARTAFRETE", u"NOMEFUNCCLIE", u"VARCHAR60", u"", false},
    {u"MVCARTAFRETE", u"NUMDOCORIG", u"VARCHAR20", u"", false},
    {u"MVLANCVALE", u"CODEMPRESA", u"VARCHAR2", u"", true},
    {u"MVLANCVALE", u"CONTROLE", u"VARCHAR20", u"", true},
    {u"MVLANCVALE", u"CODVENDEDOR", u"VARCHAR4", u"", true},
    {u"MVLANCVALE", u"CODDOCTO", u"VARCHAR15", u"", true},
    {u"MVLANCVALE", u"CODCLIENTE", u"VARCHAR8", u"", false},
    {u"MVLANCVALE", u"DTMOVIMENTO", u"DATA", u"", false},
    {u"MVLANCVALE", u"MAQUINA", u"VARCHAR4", u"", false},
    {u"MVLANCVALE", u"VALOR", u"NUMERICO", u"", false},
    {u"MVLANCVALE", u"CODTURNO", u"VARCHAR2", u"", false},
    {u"MVLANCDESP", u"CODEMPRESA", u"VARCHAR2", u"", true},
    {u"MVLANCDESP", u"CONTROLE", u"VARCHAR20", u"", false},
    {u"MVLANCDESP", u"CODVENDEDOR", u"VARCHAR4", u"", false},
    {u"MVLANCDESP", u"NUMORD", u"VARCHAR20", u"", false},
    {u"MVLANCDESP", u"CONTACX", u"VARCHAR7", u"", false},
    {u"MVLANCDESP", u"HISTORICO", u"VARCHAR50", u"", false},
    {u"MVLANCDESP", u"DTMOVIMENTO", u"DATA", u"", false},
    {u"MVLANCDESP", u"CODFORMA", u"VARCHAR2", u"", false},
    {u"MVLANCDESP", u"MAQUINA", u"VARCHAR4", u"", false},
    {u"MVLANCDESP", u"VALOR", u"NUMERICO", u"", false},
    {u"MVLANCDESP", u"CODTURNO", u"VARCHAR2", u"", false},
    {u"MVLANCDESP", u"VLRDINHEIRO", u"NUMERICO", u"", false},
    {u"MVLANCDESP", u"VLRCHTROCO", u"NUMERICO", u"", false},
    {u"CLIENTEAUT", u"USACTF", u"VARCHAR1", u"", false},
    {u"CLIENTEAUT", u"USACARTAFRETE", u"VARCHAR1", u"", false},
    {u"CLIENTEAUT", u"USANOTINHAS", u"VARCHAR1", u"", false},
    {u"CLIENTEAUT", u"USAVALE", u"VARCHAR1", u"", false},
    {u"CLIENTEAUT", u"EXIGEKM", u"VARCHAR1", u"", false},
    {u"CLIENTEAUT", u"LIMITEVALE", u"NUMERICO", u"", false},
    {u"MVABAST", u"DATAAFERICAO", u"DATA", u"", false},
    {u"MVABAST", u"HORAAFERICAO", u"VARCHAR8", u"", false},
    {u"MVABAST", u"EMITIDO", u"VARCHAR1", u"", false},
    {u"MVABAST", u"USUARIOAFERICAO", u"VARCHAR10", u"", false},
    {u"MVABAST", u"CONTROLE", u"VARCHAR20", u"", false},
};

const TCampoHistoricoPosto g_camposPosto302DFTrocas[] = {
    {u"MVLANCTROCPGTO", u"CODEMPRESA", u"CHAR2", u"", true},
    {u"MVLANCTROCPGTO", u"CONTROLE", u"VARCHAR20", u"", true},
    {u"MVLANCTROCPGTO", u"NUMORD", u"VARCHAR20", u"", true},
    {u"MVLANCTROCPGTO", u"OBS", u"VARCHAR100", u"", false},
    {u"MVLANCTROCPGTO", u"DTMOVIMENTO", u"DATA", u"", false},
    {u"MVLANCTROCPGTO", u"MAQUINA", u"VARCHAR4", u"", false},
    {u"MVLANCTROCPGTO", u"CODTURNO", u"VARCHAR2", u"", false},
    {u"MVLANCTROCPGTO", u"VLRCHEQUE", u"NUMERICO", u"", false},
    {u"MVLANCTROCPGTO", u"VLRTROCA", u"NUMERICO", u"", false},
    {u"MVLANCTROCPGTO", u"VLRCHEQUEPREDATADO", u"NUMERICO", u"", false},
    {u"MVLANCTROCPGTO", u"VLRCARTAO", u"NUMERICO", u"", false},
    {u"MVLANCTROCPGTO", u"VLRCARTAFRETE", u"NUMERICO", u"", false},
    {u"MVLANCTROCPGTO", u"VLRDINHEIRO", u"NUMERICO", u"", false},
    {u"MVLANCTROCPGTO", u"VLRCHEQUETROCO", u"NUMERICO", u"", false},
    {u"MVLANCTROCPGTO", u"CODFORMAORIG", u"VARCHAR2", u"", false},
    {u"MVLANCTROCPGTO", u"CODFORMADEST", u"VARCHAR2", u"", false},
    {u"MVLANCTROCPGTO", u"VALOR", u"NUMERICO", u"", false},
    {u"MVLANCTROCPGTO", u"CODCLIENTE", u"VARCHAR8", u"", false},
    {u"MVLANCTROCPGTO", u"NOMECLIENTE", u"VARCHAR50", u"", false},
    {u"MVLANCTROCPGTO", u"EMISSAO", u"DATA", u"", false},
    {u"MVLANCTROCPGTO", u"CODBANCO", u"VARCHAR4", u"", false},
    {u"MVLANCTROCPGTO", u"NOMEBANCO", u"VARCHAR30", u"", false},
    {u"MVLANCTROCPGTO", u"CODAGENCIA", u"VARCHAR5", u"", false},
    {u"MVLANCTROCPGTO", u"DTEMISSAOCHEQUE", u"DATA", u"", false},
    {u"MVLANCTROCPGTO", u"CODBANCOCHEQUE", u"VARCHAR4", u"", false},
    {u"MVLANCTROCPGTO", u"NOMEBANCOCHEQUE", u"VARCHAR30", u"", false},
    {u"MVLANCTROCPGTO", u"CODAGENCIACHEQUE", u"VARCHAR5", u"", false},
    {u"MVLANCTROCPGTO", u"CONTACHEQUE", u"VARCHAR15", u"", false},
    {u"MVLANCTROCPGTO", u"NUMEROCHEQUE", u"VARCHAR10", u"", false},
    {u"MVLANCTROCPGTO", u"NOMECLIENTECHEQUE", u"VARCHAR50", u"", false},
    {u"MVLANCTROCPGTO", u"VLRPAGODINHEIRO", u"NUMERICO", u"", false},
    {u"MVLANCTROCPGTO", u"NUMDOCCARTAFRETE", u"VARCHAR20", u"", false},
    {u"MVLANCTROCPGTO", u"NOMEFUNCCARTAFRETE", u"VARCHAR50", u"", false},
    {u"MVLANCTROCPGTO", u"TRANSPORTADORA", u"VARCHAR30", u"", false},
    {u"MVLANCTROCPGTO", u"DATACADCARTAFRETE", u"DATA", u"", false},
    {u"MVLANCTROCPGTO", u"VALORCARTAFRETE", u"NUMERICO", u"", false},
    {u"MVLANCTROCPGTO", u"CODCLIENTECHEQUE", u"VARCHAR8", u"", false},
    {u"MVLANCTROCPGTO", u"VLRTROCO", u"NUMERICO", u"", false},
    {u"MVLANCTROCPGTO", u"PLACA", u"VARCHAR8", u"", false},
    {u"MVLANCTROCPGTO", u"CGCCPF", u"VARCHAR18", u"", false},
    {u"MVLANCREC", u"CODEMPRESA", u"CHAR2", u"", true},
    {u"MVLANCREC", u"CONTROLE", u"VARCHAR20", u"", false},
    {u"MVLANCREC", u"CODVENDEDOR", u"CHAR4", u"", false},
    {u"MVLANCREC", u"CODDOCTO", u"CHAR15", u"", false},
    {u"MVLANCREC", u"TIPODOCTO", u"VARCHAR2", u"", false},
    {u"MVLANCREC", u"CODCLIENTE", u"VARCHAR8", u"", false},
    {u"MVLANCREC", u"DTMOVIMENTO", u"DATA", u"", false},
    {u"MVLANCREC", u"MAQUINA", u"VARCHAR4", u"", false},
    {u"MVLANCREC", u"VALOR", u"NUMERICO", u"", false},
    {u"MVLANCREC", u"FORPGTO", u"VARCHAR2", u"", false},
    {u"MVLANCREC", u"CODTURNO", u"VARCHAR2", u"", false},
    {u"MVLANCREC", u"BXARECEBER", u"VARCHAR1", u"", false},
    {u"MVLANCREC", u"VLRJUROS", u"NUMERICO", u"", false},
    {u"MVLANCREC", u"VLRCHEQUE", u"NUMERICO", u"", false},
    {u"MVLANCREC", u"VLRCHEQUEPREDATADO", u"NUMERICO", u"", false},
    {u"MVLANCREC", u"VLRCARTAFRETE", u"NUMERICO", u"", false},
    {u"MVLANCREC", u"VLRCARTAO", u"NUMERICO", u"", false},
    {u"MVLANCREC", u"VLRDINHEIRO", u"NUMERICO", u"", false},
    {u"MVLANCREC", u"VLRTROCO", u"NUMERICO", u"", false},
    {u"MVLANCREC", u"VLRCHEQUETROCO", u"NUMERICO", u"", false},
    {u"MVLANCREC", u"VLRDESCONTO", u"NUMERICO", u"", false},
    {u"ENCEFAT", u"VLRCHTROCO", u"NUMERICO", u"", false},
    {u"ENCEFAT", u"VLRCTF", u"NUMERICO", u"", false},
    {u"CLIENTE", u"PLACA", u"VARCHAR20", u"", false},
    {u"CLIENTE", u"KM", u"VARCHAR20", u"", false},
    {u"PARATLM", u"CODOPERIMPORC1", u"VARCHAR3", u"", false},
    {u"PARATLM", u"CODOPERIMPORC2", u"VARCHAR3", u"", false},
    {u"PARATLM", u"CODOPERIMPORC3", u"VARCHAR3", u"", false},
    {u"PARATLM", u"CODOPERIMPORC4", u"VARCHAR3", u"", false},
    {u"PARATLM", u"CODOPERIMPORC5", u"VARCHAR3", u"", false},
    {u"PARATLM", u"CODOPERIMPORC6", u"VARCHAR3", u"", false},
    {u"PARATLM", u"CODOPERIMPORC7", u"VARCHAR3", u"", false},
    {u"PARATLM", u"CODOPERIMPORC8", u"VARCHAR3", u"", false},
    {u"PARATLM", u"CODOPERIMPORC9", u"VARCHAR3", u"", false},
    {u"PARATLM", u"CODOPERIMPORC10", u"VARCHAR3", u"", false},
    {u"PARATLM", u"CODOPERIMPORC11", u"VARCHAR3", u"", false},
    {u"PARATLM", u"CODOPERIMPORC12", u"VARCHAR3", u"", false},
    {u"PARATLM", u"CODOPERTRANSF", u"VARCHAR3", u"", false},
    {u"CHEQUETROCO", u"CODEMPRESA", u"VARCHAR2", u"", true},
    {u"CHEQUETROCO", u"CODBANCO", u"VARCHAR4", u"", true},
    {u"CHEQUETROCO", u"CODAGENCIA", u"VARCHAR5", u"", true},
    {u"CHEQUETROCO", u"CONTA", u"VARCHAR15", u"", true},
    {u"CHEQUETROCO", u"NUMCHEQUE", u"VARCHAR10", u"", true},
    {u"CHEQUETROCO", u"DTCADASTRO", u"DATA", u"", false},
    {u"CHEQUETROCO", u"PDV", u"VARCHAR4", u"", false},
    {u"CHEQUETROCO", u"CUPOM", u"VARCHAR6", u"", false},
    {u"CHEQUETROCO", u"EMITIDO", u"VARCHAR1", u"", false},
    {u"CHEQUETROCO", u"VENCIMENTO", u"DATA", u"", false},
    {u"CHEQUETROCO", u"CODTURNO", u"VARCHAR2", u"", false},
    {u"CHEQUETROCO", u"VLRCHEQUE", u"NUMERICO", u"", false},
    {u"CHEQUETROCO", u"CONTROLE", u"VARCHAR20", u"", false},
    // CHAR2, as the branch of the fiscal printers is kept: the column belongs to their key, whose
    // columns the engine does not retype.
    {u"PDVFISC", u"CODEMPRESA", u"CHAR2", u"00", true},
    {u"MVABAST", u"ID", u"INTEIRO", u"", false},
    {u"MVABAST", u"SEQUENCIA", u"INTEIRO", u"", false},
    {u"MVENCERRANTES", u"CODEMPRESA", u"VARCHAR2", u"", true},
    {u"MVENCERRANTES", u"CODTURNO", u"VARCHAR20", u"", true},
    {u"MVENCERRANTES", u"CODBICO", u"VARCHAR5", u"", true},
    {u"MVENCERRANTES", u"ENCERRANTEINI", u"NUMERICO", u"", false},
    {u"MVENCERRANTES", u"ENCERRANTEFIM", u"NUMERICO", u"", false},
    {u"MVENCERRANTES", u"SAIDA", u"NUMERICO", u"", false},
    {u"MVENCERRANTES", u"DATALEITURA", u"DATA", u"", false},
    {u"MVENCERRANTES", u"HORALEITURA", u"VARCHAR8", u"", false},
};

const TCampoHistoricoPosto g_camposPosto302E[] = {
    {u"MVCUPONSCANCELADOS", u"CODEMPRESA", u"CHAR2", u"", true},
    {u"MVCUPONSCANCELADOS", u"PDV", u"CHAR4", u"", true},
    {u"MVCUPONSCANCELADOS", u"CUPOM", u"CHAR6", u"", true},
    {u"MVCUPONSCANCELADOS", u"DATAMOV", u"DATA", u"", false},
    {u"MVCUPONSCANCELADOS", u"CONTROLE", u"VARCHAR15", u"", false},
    {u"MVCUPONSCANCELADOS", u"MOTIVO", u"VARCHAR50", u"", false},
    {u"CLIENTEAUT", u"SOMENTECHEQUE", u"VARCHAR1", u"N", false},
    {u"MVABAST", u"PDV", u"VARCHAR4", u"", false},
    {u"MVABAST", u"CUPOM", u"VARCHAR6", u"", false},
    {u"PARAPOSTO", u"QTDEVALEBRINDE", u"INTEIRO", u"0", false},
    {u"VENDPDV", u"QTDEVALEBRINDE", u"INTEIRO", u"0", false},
    {u"TANQUES", u"CODTABSEF", u"VARCHAR20", u"", false},
    {u"MVSANGSUPR", u"CONSIDERAR_NO_ENCERRANTE", u"VARCHAR1", u"S", false},
    {u"ENCERRA", u"CANCELADO", u"VARCHAR1", u"", false},
    {u"VENDPDV", u"CANCELADO", u"VARCHAR1", u"", false},
};

const TCampoHistoricoPosto g_camposPosto307E[] = {
    {u"PARAPOSTO", u"CLIENTECONSUMOPROPRIO", u"VARCHAR8", u" ", false},
    {u"FECHAMC", u"CONSUMOPROPRIO", u"NUMERICO", u"0", false},
    {u"ENCERRA", u"CONSUMOPROPRIO", u"NUMERICO", u"0", false},
    {u"FECHAMF", u"CONSUMOPROPRIO", u"NUMERICO", u"0", false},
    {u"PARAPOSTO", u"PEDESENHACANCELCUPOM", u"VARCHAR1", u"N", false},
    {u"PARAPOSTO", u"IMPCUPOMVINCULADO", u"INTEIRO", u"0", false},
};

// The posting tables of a shift; the others belong to the closing and pump tables a database
// of the fuel-station module has.
const QStringList g_tabelasPosto{u"MVCARTAFRETE"_s,   u"MVLANCVALE"_s,        u"MVLANCDESP"_s,
                                 u"MVLANCTROCPGTO"_s, u"MVLANCREC"_s,         u"CHEQUETROCO"_s,
                                 u"MVENCERRANTES"_s,  u"MVCUPONSCANCELADOS"_s};
} // namespace

void TAtualizaBaseDados::pAtualizaScriptPosto302df(const QString &pScript, bool pGravar)
{
    passoSilencioso(pScript, pGravar, [this] {
        fbAtualizaEstruturaDominio(u"VARCHAR200"_s, u"VARCHAR(200)"_s, QString());
        adicionaCamposHistoricos(g_camposPosto302DF, g_tabelasPosto);
        indiceHistorico(u"ENCERRA_IDXP1"_s, u"ENCERRA"_s, u"CONTROLEANTERIOR"_s);
        adicionaCamposHistoricos(g_camposPosto302DFCaixa, g_tabelasPosto);
        indiceHistorico(u"IDX_MVABAST1"_s, u"MVABAST"_s, u"EMITIDO"_s);
        indiceHistorico(u"IDX_MVABAST2"_s, u"MVABAST"_s, u"CODBICO,DATA,HORA"_s);
        adicionaCamposHistoricos(g_camposPosto302DFTrocas, g_tabelasPosto);
        if (VerificaExistencia(QString(), u"PARAPOSTO"_s, 1))
            fbGaranteCampo(u"PARAPOSTO"_s, u"ATUALIZASALAESPERAAUTOMATICO"_s, u"VARCHAR1"_s,
                           TNulidade::Manter, u"N"_s);
        PGaranteChavePrimaria(u"MVENCERRANTES"_s, u"PK_MVENC"_s, u"CODEMPRESA,CODTURNO,CODBICO"_s);
        PGaranteChavePrimaria(u"MVLANCVALE"_s, u"PK_MVLANCVALE"_s,
                              u"CODEMPRESA,CONTROLE,CODVENDEDOR,CODDOCTO"_s);
        // The exchanges are keyed as the other postings, by their required columns.
        PGaranteChavePrimaria(u"MVLANCTROCPGTO"_s, u"PK_MVLANCTROCPGT1"_s,
                              u"CODEMPRESA,CONTROLE,NUMORD"_s);
        PGaranteChavePrimaria(u"MVLANCREC"_s, u"PK_MVLANCREC"_s,
                              u"CODEMPRESA,CONTROLE,CODVENDEDOR,CODDOCTO"_s);
        PGaranteChavePrimaria(u"MVCARTAFRETE"_s, u"PK_CARTAFRETE01"_s,
                              u"CODEMPRESA,NUMDOCUMENTO,CODCLIENTE"_s);
        PGaranteChavePrimaria(u"CHEQUETROCO"_s, u"PK_CHTROCO001"_s,
                              u"CODEMPRESA,CODBANCO,CODAGENCIA,CONTA,NUMCHEQUE"_s);
        indiceHistorico(u"BOMBAS_IDX1"_s, u"BOMBAS"_s, u"CODBICO"_s);
        indiceHistorico(u"MVTURNO_IDX2"_s, u"MVTURNO"_s, u"CONTROLE"_s);
    });
}

void TAtualizaBaseDados::pAtualizaScriptPosto302e(const QString &pScript, bool pGravar)
{
    passoSilencioso(pScript, pGravar, [this] {
        adicionaCamposHistoricos(g_camposPosto302E, g_tabelasPosto);
        indiceHistorico(u"MVABAST_IDX2"_s, u"MVABAST"_s, u"PDV,CUPOM"_s);
        PGaranteChavePrimaria(u"MVCUPONSCANCELADOS"_s, u"MVCUPONSCANCELADOS"_s,
                              u"CODEMPRESA,PDV,CUPOM"_s);
    });
}

void TAtualizaBaseDados::pAtualizaScriptPosto307e(const QString &pScript, bool pGravar)
{
    passoSilencioso(pScript, pGravar, [this] {
        if (VerificaExistencia(QString(), u"PARAPOSTO"_s, 1)) {
            fbGaranteCampo(u"PARAPOSTO"_s, u"PERCMAXDESCVENDA"_s, u"NUMERICO"_s, TNulidade::Manter,
                           u"50"_s);
            fbGaranteCampo(u"PARAPOSTO"_s, u"EXCLUIRABASTECIMENTO"_s, u"VARCHAR1"_s,
                           TNulidade::Manter, u"N"_s);
        }
        indiceHistorico(u"BOMBAS_IDX2"_s, u"BOMBAS"_s, u"CODCONCENTRADOR"_s);
        indiceHistorico(u"TANQUES_IDX1"_s, u"TANQUES"_s, u"CODPROD"_s);
        indiceHistorico(u"TANQUES_IDX2"_s, u"TANQUES"_s, u"CODTANQUE"_s);
        adicionaCamposHistoricos(g_camposPosto307E, g_tabelasPosto);
    });
}

void TAtualizaBaseDados::pAtualizaScriptPosto1103d(const QString &pScript, bool pGravar)
{
    passoSilencioso(pScript, pGravar, [this] {
        if (VerificaExistencia(QString(), u"ALIQPDV"_s, 1))
            fbGaranteCampo(u"ALIQPDV"_s, u"ALIQSERVICO"_s, u"VARCHAR1"_s, TNulidade::Manter);
        if (VerificaExistencia(QString(), u"PARAPOSTO"_s, 1))
            fbGaranteCampo(u"PARAPOSTO"_s, u"EMITENFECF"_s, u"VARCHAR1"_s, TNulidade::Manter,
                           u"S"_s);
    });
}

void TAtualizaBaseDados::pAtualizaScriptPosto1110e(const QString &pScript, bool pGravar)
{
    // The release changed nothing in the database: the step only records itself.
    passoSilencioso(pScript, pGravar, [] {});
}
